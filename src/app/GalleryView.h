#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace Engine {
class AudioSource;
class Text;
}

namespace Quillet::App {

// Answers the gallery's widgets in its status line, so a click shows that input arrived.
class GalleryView final : public Engine::Component {
public:
    void SetStatus(Engine::Text* status) { _status = status; }
    // The theme music the toggle pauses and resumes.
    void SetMusic(Engine::AudioSource* music) { _music = music; }

    void OnPlay() { Answer("Super! Du hast „Spielen“ gedrückt."); }
    void OnHelp() { Answer("Hier gibt es bald Hilfe zu jedem Spiel."); }
    void OnScores() { Answer("Die Bestenliste ist noch leer."); }
    void OnMusicToggled(bool on);
    void OnNameEntered(const std::string& name);

private:
    void Answer(const std::string& text);

    Engine::Ref<Engine::Text> _status;
    Engine::Ref<Engine::AudioSource> _music;
};

}
