#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "games/shared/ThemedDesigns.h"

#include <optional>

namespace Engine {
class AudioSource;
class Image;
}

namespace Quillet::Games {
class AbstractGameController;
}

namespace Quillet::Games::Shared {

// The theme's picture and music of a run, the same in every game. It sits on the game's root beside the
// controller and follows it: the music starts when play starts, pauses with the pause menu, goes on
// after it and stays paused once the run is over (the game service pauses a game before it finishes it).
class ThemeScenery : public Engine::Component {
public:
    // The layer covering the screen behind the game; designs may hang decorations under it.
    Engine::Ref<Engine::Image> background;

    // Shows the design's background and takes its music (as the audio list sets it up); without a themed
    // design the plain colour stays and nothing plays.
    void Dress(const std::optional<ThemedDesign>& design);
    Engine::AudioSource* Music() const { return _music.Get(); }
    bool MusicPlaying() const { return _playing; }

protected:
    void Update() override;

private:
    Engine::Ref<AbstractGameController> _game;
    Engine::Ref<Engine::AudioSource> _music;
    bool _started = false;
    bool _playing = false;
};

// The background layer as the first child of `gameRoot`, in `plain` until a design dresses it, and the
// scenery on `gameRoot`, which must carry (or get) the game's controller.
ThemeScenery& AddThemeScenery(Engine::GameObject& gameRoot, Engine::Color plain);

}
