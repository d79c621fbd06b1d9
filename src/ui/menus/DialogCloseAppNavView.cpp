/*
 * Asks whether the app should end: ShowDialog opens the panel and speaks the question, OnCloseApp
 * saves the store and quits, and OnCancel silences the prompt and hides the panel.
 */
#include "ui/menus/DialogCloseAppNavView.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Application.h"
#include "engine/storage/KeyValueStore.h"
#include "navigation/Panel.h"
#include "ui/menus/MenuSounds.h"

namespace Quillet::UI {

using Brambly::Library::Navigation::NavigationDirection;

void DialogCloseAppNavView::Construct(Engine::AudioManager& audio, Engine::KeyValueStore& store) {
    _audio = &audio;
    _store = &store;
}

void DialogCloseAppNavView::ShowDialog() {
    if (panel) panel->Show(true, NavigationDirection::Forward);
    if (!_audio) return;
    // Other speech stops first so the question is not spoken over it; the handle lets OnCancel
    // stop just this prompt.
    _audio->StopCategory(AudioCues::SPEECH);
    _prompt = _audio->Play(AudioCues::CLOSE_APP);
}

void DialogCloseAppNavView::OnCloseApp() {
    PlaySwitch(_audio);
    // Everything the child earned is on disk before the process ends.
    if (_store) _store->Save();
    if (Engine::Application::HasCurrent()) Engine::Application::Current().Quit();
}

void DialogCloseAppNavView::OnCancel() {
    _prompt.Stop();
    if (panel) panel->Hide(true, NavigationDirection::Forward);
}

}
