/*
 * The handlers all end in Answer, which plays the switch sound and writes the reply into the
 * status line, skipping whichever of the two is absent.
 */
#include "app/GalleryView.h"

#include "core/AudioCues.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"

namespace Quillet::App {

// Without a music source the toggle still answers.
void GalleryView::OnMusicToggled(bool on) {
    if (Engine::AudioSource* music = _music.Get()) on ? music->UnPause() : music->Pause();
    Answer(on ? "Die Musik ist an." : "Die Musik ist aus.");
}

void GalleryView::OnNameEntered(const std::string& name) {
    Answer(name.empty() ? "Wie heißt du?" : "Hallo, " + name + "!");
}

void GalleryView::Answer(const std::string& text) {
    if (Engine::AudioManager* audio = Engine::AudioManager::Main()) audio->Play(Quillet::AudioCues::SWITCH);
    if (Engine::Text* status = _status.Get()) status->SetText(text);
}

}
