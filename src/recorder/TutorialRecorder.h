#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/video/VideoEncoder.h"
#include "media/Subtitles.h"

namespace Engine {
class Assets;
class Display;
}

namespace Quillet::Recorder {

class SoundTrack;
class TutorialOverlay;

// One clip cut from the start of the recording.
struct TutorialClip {
    std::filesystem::path file;
    double seconds = 0.0;
};

// Films a run from Begin on: every frame, after it is drawn, goes into each clip that still needs
// frames, with the hand and the caption of the overlay in it. Finish writes the files, the sound track
// mixed in, and an .srt of the captions beside each clip.
class TutorialRecorder final : public Engine::Component {
public:
    static constexpr int FRAMES_PER_SECOND = 25;
    static constexpr int SAMPLE_RATE = 44100;

    // The recorder and its overlay; `sound` (may be none) is the track the run's audio is written into.
    static TutorialRecorder* Create(Engine::Display& display, Engine::Assets& assets, std::vector<TutorialClip> clips,
                                    const std::string& instruction, std::shared_ptr<SoundTrack> sound,
                                    Engine::VideoEncoderSettings settings = {});

    void Begin();
    bool recording() const { return _recording; }
    // Every clip has its frames.
    bool Done() const;
    double seconds() const { return double(_frames) / FRAMES_PER_SECOND; }
    [[nodiscard]] bool Finish();
    const std::string& error() const { return _error; }

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Take {
        TutorialClip clip;
        std::unique_ptr<Engine::VideoEncoder> encoder;
        std::int64_t framesNeeded = 0;
    };
    Engine::Routine Capture();
    bool Fail(std::string message);
    double LongestClip() const;

    Engine::Display* _display = nullptr;
    Engine::Ref<TutorialOverlay> _overlay;
    std::vector<Take> _takes;
    std::vector<Brambly::Media::Subtitle> _captions;
    Brambly::Media::Subtitles _subtitles;
    std::shared_ptr<SoundTrack> _sound;
    Engine::VideoEncoderSettings _settings;
    std::int64_t _frames = 0;
    bool _recording = false;
    std::string _error;
};

}  // namespace Quillet::Recorder
