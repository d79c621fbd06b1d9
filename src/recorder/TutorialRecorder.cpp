#include "recorder/TutorialRecorder.h"

#include <algorithm>
#include <fstream>

#include "engine/assets/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"
#include "engine/ui/Display.h"
#include "media/SrtWriter.h"
#include "recorder/SoundTrack.h"
#include "recorder/TutorialCaptions.h"
#include "recorder/TutorialOverlay.h"

namespace Quillet::Recorder {

TutorialRecorder* TutorialRecorder::Create(Engine::Display& display, Engine::Assets& assets,
                                           std::vector<TutorialClip> clips, const std::string& instruction,
                                           std::shared_ptr<SoundTrack> sound, Engine::VideoEncoderSettings settings) {
    TutorialOverlay* overlay = TutorialOverlay::Create(assets);
    // The recorder sits on the overlay's own object, so both live and go together.
    auto* recorder = overlay->gameObject().AddComponent<TutorialRecorder>();
    recorder->_display = &display;
    recorder->_overlay = overlay;
    recorder->_sound = std::move(sound);
    settings.framesPerSecond = FRAMES_PER_SECOND;
    // Without a track the rate is 0, and Finish sets no sound.
    settings.soundSampleRate = recorder->_sound ? SAMPLE_RATE : 0;
    recorder->_settings = settings;
    double shortest = 0.0;
    for (TutorialClip& clip : clips) {
        // The shortest clip sets the caption cycle, so it holds the whole instruction: clips of 20
        // and 60 s give a cycle of 20 s, shown three times. A shortest of 0 means none was found
        // yet.
        shortest = shortest > 0.0 ? std::min(shortest, clip.seconds) : clip.seconds;
        Take take;
        // Rounds to the nearest frame: 10.5 s at 25 frames a second is 262.5 and becomes 263.
        take.framesNeeded = std::int64_t(clip.seconds * FRAMES_PER_SECOND + 0.5);
        take.clip = std::move(clip);
        recorder->_takes.push_back(std::move(take));
    }
    // Needs the filled takes: with none, LongestClip is 0 and there would be no captions.
    recorder->_captions = TutorialCaptions(instruction, shortest, recorder->LongestClip());
    recorder->_subtitles.SetEntries(recorder->_captions);
    recorder->_subtitles.AddSubtitleChangedListener(overlay, &TutorialOverlay::SetCaption);
    return recorder;
}

double TutorialRecorder::LongestClip() const {
    double longest = 0.0;
    for (const Take& take : _takes) longest = std::max(longest, take.clip.seconds);
    return longest;
}

// Keeps the first message, since later ones may only follow from it. The result is false so that
// callers can return it directly.
bool TutorialRecorder::Fail(std::string message) {
    if (_error.empty()) _error = std::move(message);
    _recording = false;
    return false;
}

void TutorialRecorder::Begin() {
    // A second call while recording does nothing, and a recorder that has failed does not start
    // again.
    if (_recording || !_error.empty()) return;
    for (Take& take : _takes) {
        std::filesystem::create_directories(take.clip.file.parent_path());
        take.encoder = std::make_unique<Engine::VideoEncoder>();
        if (!take.encoder->Open(take.clip.file, _settings)) {
            Fail(take.clip.file.string() + ": " + take.encoder->error());
            return;
        }
    }
    // Must be set before the routine starts, as Capture checks it first.
    _recording = true;
    _subtitles.SetTime(0.0f);
    StartRoutine(Capture());
}

// A take without an encoder, as before Begin, is not done. With no clips at all this is true at
// once.
bool TutorialRecorder::Done() const {
    return std::all_of(_takes.begin(), _takes.end(),
                       [](const Take& t) { return t.encoder && t.encoder->frameCount() >= t.framesNeeded; });
}

// The caption of the coming frame, set before it is drawn.
void TutorialRecorder::LateUpdate() {
    // After 50 captured frames the time is 2.0 s, however long they really took to draw.
    if (_recording) _subtitles.SetTime(float(seconds()));
}

Engine::Routine TutorialRecorder::Capture() {
    while (_recording && !Done()) {
        // The picture is complete only at the end of the frame, so the pixels are read after this
        // wait.
        co_await Engine::EndOfFrame();
        // The recording may have been ended during the wait.
        if (!_recording) co_return;
        const std::shared_ptr<Engine::Texture> frame = _display->renderer().ReadPixels();
        if (!frame) {
            Fail("the renderer has no pixels to record");
            co_return;
        }
        for (Take& take : _takes) {
            // A short clip is full while longer ones still take frames: 20 s stop at 500 frames.
            if (take.encoder->frameCount() >= take.framesNeeded) continue;
            if (!take.encoder->AddFrame(*frame)) {
                Fail(take.clip.file.string() + ": " + take.encoder->error());
                co_return;
            }
        }
        ++_frames;
        // Sounds started from the next frame on begin at its time.
        if (_sound) _sound->SetClock(seconds());
    }
}

bool TutorialRecorder::Finish() {
    if (!_error.empty()) return false;
    // Stopping early is an error, so no clip is finished with too few frames.
    if (!Done()) return Fail("the run ended before the clips were long enough");
    _recording = false;
    // Mixed once for the longest clip; the others take their part from its start.
    std::vector<float> sound = _sound ? _sound->Mix(LongestClip(), SAMPLE_RATE) : std::vector<float>{};
    for (Take& take : _takes) {
        if (_sound) {
            // Whole sample frames are counted before doubling for stereo, so a left and right pair
            // is never split: 2 s give 176400 values. The minimum keeps the copy inside the mix.
            const auto samples = std::min(sound.size(), std::size_t(take.clip.seconds * SAMPLE_RATE) * 2);
            take.encoder->SetSound(std::vector<float>(sound.begin(), sound.begin() + std::ptrdiff_t(samples)));
        }
        if (!take.encoder->Finish()) return Fail(take.clip.file.string() + ": " + take.encoder->error());
        std::vector<Brambly::Media::Subtitle> captions;
        // Captions that start after the clip's end are left out, and one that runs past it is cut
        // there.
        for (const Brambly::Media::Subtitle& caption : _captions)
            if (caption.startTime < take.clip.seconds)
                captions.push_back(
                    {caption.text, caption.startTime, std::min(caption.endTime, float(take.clip.seconds))});
        std::filesystem::path srt = take.clip.file;
        srt.replace_extension(".srt");
        // Binary mode keeps the line ends just as the writer made them.
        std::ofstream out(srt, std::ios::binary);
        out << Brambly::Media::SrtWriter::Write(captions);
        if (!out) return Fail("cannot write " + srt.string());
    }
    return true;
}

void TutorialRecorder::OnDestroy() {
    // The overlay reference may already be empty when the object is destroyed.
    if (_overlay) _subtitles.RemoveSubtitleChangedListener(_overlay.Get(), &TutorialOverlay::SetCaption);
}

}  // namespace Quillet::Recorder
