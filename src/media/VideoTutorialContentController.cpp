/*
 * Loads a tutorial clip by name, prepares it in a routine and keeps the picture, the waiting text
 * and the two buttons in step with the player. LoadVideo hides the controls and starts Prepare,
 * which waits for the player, goes back to a paused first frame and starts playback if asked; a
 * missing clip or a player error ends in ShowFallback. Bind has to come first, since LoadVideo
 * does nothing without a player.
 */
#include "media/VideoTutorialContentController.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"

namespace Brambly::Media {

void VideoTutorialContentController::Bind(Engine::VideoPlayer& player, Engine::RawImage& videoPlane,
                                          Engine::Text& loadingScreenText, Engine::GameObject& playButton,
                                          Engine::GameObject& pauseButton) {
    _player = &player;
    _videoPlane = &videoPlane;
    _loadingScreenText = &loadingScreenText;
    _playButton = &playButton;
    _pauseButton = &pauseButton;
    player.SetTargetImage(&videoPlane);
}

// A clip shorter than the margin would be reset as soon as it plays, so it may run on to half its length.
double VideoTutorialContentController::ResetTime(double length) {
    // With the 0.1 s margin a 10 s clip returns at 9.9 s, while a 0.15 s clip, not longer than 0.2
    // s, returns at 0.075 s.
    return length > 2.0 * RESET_BEFORE_END ? length - RESET_BEFORE_END : length * 0.5;
}

void VideoTutorialContentController::LoadVideo(const std::string& videoName, bool playOnLoad) {
    if (!_player) return;
    // A preparation still running for an earlier clip would otherwise go on beside the new one.
    StopRoutine(_prepare);
    _videoName = videoName;
    if (_videoPlane) _videoPlane->gameObject().SetActive(false);
    if (_playButton) _playButton->SetActive(false);
    if (_pauseButton) _pauseButton->SetActive(false);
    if (_loadingScreenText) _loadingScreenText->SetText(WAIT_TEXT);
    Engine::Assets& assets = _assets ? *_assets : Engine::Assets::Main();
    Engine::VideoClipPtr clip = assets.LoadVideoClip(CLIP_FOLDER + videoName);
    if (!clip) {
        ShowFallback("no such clip");
        return;
    }
    _player->SetClip(std::move(clip));
    // Keeps Update from rewinding during the short playback inside Prepare.
    _loading = true;
    _prepare = StartRoutine(Prepare(playOnLoad));
}

Engine::Routine VideoTutorialContentController::Prepare(bool playOnLoad) {
    _player->Prepare();
    while (!_player->isPrepared()) {
        // The player reports a broken file instead of preparing; waiting on would never end.
        if (_player->hasError()) {
            ShowFallback(_player->error());
            co_return;
        }
        co_await Engine::NextFrame();
    }
    // The plane is still inactive during these two frames, so this playback is not seen;
    // ResetVideo then goes back to time 0.
    _player->Play();
    co_await Engine::NextFrame();
    co_await Engine::NextFrame();
    _player->Pause();
    if (_videoPlane) _videoPlane->gameObject().SetActive(true);
    if (_loadingScreenText) _loadingScreenText->SetText("");
    _loading = false;
    ResetVideo();
    if (playOnLoad) PlayVideo();
}

void VideoTutorialContentController::ShowFallback(const std::string& reason) {
    // May still be set by a preparation that LoadVideo stopped before it found no clip.
    _loading = false;
    if (_player) _player->Stop();
    Engine::Log::Warning("Tutorial video {0} cannot be played ({1}); showing the game's picture.", _videoName, reason);
    if (_loadingScreenText) _loadingScreenText->SetText("");
    if (_playButton) _playButton->SetActive(false);
    if (_pauseButton) _pauseButton->SetActive(false);
    if (_videoPlane && fallbackPicture) {
        _videoPlane->SetTexture(fallbackPicture);
        _videoPlane->gameObject().SetActive(true);
    }
}

void VideoTutorialContentController::PlayVideo() {
    if (!_player || !_player->isPrepared()) return;
    _player->Play();
    if (_playButton) _playButton->SetActive(false);
    if (_pauseButton) _pauseButton->SetActive(true);
}

void VideoTutorialContentController::PauseVideo() {
    if (!_player) return;
    _player->Pause();
    // PlayVideo ignores an unprepared player, so the button is offered only once a press has an
    // effect.
    if (_playButton) _playButton->SetActive(_player->isPrepared());
    if (_pauseButton) _pauseButton->SetActive(false);
}

void VideoTutorialContentController::ResetVideo() {
    if (!_player) return;
    _player->Stop();
    _player->SetTime(0.0);
    _player->Play();
    // Pausing through PauseVideo also switches the buttons back to play.
    PauseVideo();
}

void VideoTutorialContentController::Update() {
    if (!_player || _loading || !_player->isPrepared() || _player->isPaused() || !_player->isPlaying()) return;
    if (_player->time() >= ResetTime(_player->length())) ResetVideo();
}

void VideoTutorialContentController::OnDisable() {
    if (!_player) return;
    StopRoutine(_prepare);
    // The stopped routine can no longer clear this, and Update would go on skipping the rewind.
    _loading = false;
    _player->SetWaitForFirstFrame(true);
    if (_player->isPrepared()) ResetVideo();
}

}  // namespace Brambly::Media
