/*
 * Gives a game's root a theme's picture and looping music. Dress swaps both in, and Update polls
 * the controller's started and paused flags each frame to drive the playback. A missing design
 * leaves everything as it was.
 */
#include "games/shared/ThemeScenery.h"

#include "core/AbstractGameController.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/CoverBackground.h"
#include "games/shared/ItemSource.h"

#include <utility>

namespace Quillet::Games::Shared {

void ThemeScenery::Dress(const std::optional<ThemedDesign>& design) {
    if (!design) return;
    if (background) {
        if (Engine::SpritePtr sprite = Engine::Assets::Main().LoadSprite(design->background)) {
            background->SetSprite(std::move(sprite));
            background->SetColor(Engine::Color::WHITE);
        }
    }
    // Dressing again would otherwise leave the previous source on the object beside the new one.
    if (_music) Engine::Object::Destroy(_music.Get());
    _music = AddItemSource(gameObject(), design->music, true);
    // The flags described the old source; cleared, they make the next Update during play call
    // Play.
    _started = _playing = false;
}

void ThemeScenery::Update() {
    if (!_game) _game = GetComponent<AbstractGameController>();
    Engine::AudioSource* music = _music.Get();
    if (!_game || !music) return;
    const bool play = _game->isStarted && !_game->isPaused;
    if (play == _playing) return;
    _playing = play;
    // exchange returns the old value: false on the first start, so Play runs, and true on later
    // ones, so UnPause continues.
    if (!play)
        music->Pause();
    else if (std::exchange(_started, true))
        music->UnPause();
    else
        music->Play();
}

ThemeScenery& AddThemeScenery(Engine::GameObject& gameRoot, Engine::Color plain) {
    Engine::Image* picture = Engine::CreateCoverBackground(gameRoot, plain);
    picture->transform().SetSiblingIndex(0);
    auto* scenery = gameRoot.AddComponent<ThemeScenery>();
    scenery->background = picture;
    return *scenery;
}

}
