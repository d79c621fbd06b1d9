#pragma once

#include <string>

#include "engine/assets/Texture.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Assets;
class GameObject;
class RawImage;
class Text;
class VideoPlayer;
}  // namespace Engine

namespace Brambly::Media {

// Plays a game's tutorial clip in the difficulty dialog: "Bitte warten..." while the player prepares,
// then the first frame, paused, with play and pause buttons; shortly before the end it returns to the
// first frame. A clip that cannot be played shows `fallbackPicture` (the game's large thumbnail).
class VideoTutorialContentController final : public Engine::Component {
public:
    static constexpr const char* CLIP_FOLDER = "LoadableAssets/IntroVideos/";
    static constexpr const char* WAIT_TEXT = "Bitte warten...";
    // So the child sees the first frame again instead of the clip's last one.
    static constexpr double RESET_BEFORE_END = 0.1;

    void Bind(Engine::VideoPlayer& player, Engine::RawImage& videoPlane, Engine::Text& loadingScreenText,
              Engine::GameObject& playButton, Engine::GameObject& pauseButton);
    // The packed assets clips are loaded from (the main ones when not set).
    void SetAssets(Engine::Assets& assets) { _assets = &assets; }
    Engine::TexturePtr fallbackPicture;

    void LoadVideo(const std::string& videoName, bool playOnLoad);
    void PlayVideo();
    void PauseVideo();
    void ResetVideo();

    bool isLoading() const { return _loading; }
    // The playback time at which the clip returns to its start.
    static double ResetTime(double length);

protected:
    void Update() override;
    void OnDisable() override;

private:
    Engine::Routine Prepare(bool playOnLoad);
    void ShowFallback(const std::string& reason);

    Engine::Ref<Engine::VideoPlayer> _player;
    Engine::Ref<Engine::RawImage> _videoPlane;
    Engine::Ref<Engine::Text> _loadingScreenText;
    Engine::Ref<Engine::GameObject> _playButton;
    Engine::Ref<Engine::GameObject> _pauseButton;
    Engine::Assets* _assets = nullptr;
    Engine::RoutineHandle _prepare;
    std::string _videoName;
    bool _loading = false;
};

}  // namespace Brambly::Media
