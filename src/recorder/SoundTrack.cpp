/*
 * Logs the voices of a run against a clock set from outside and later renders them into one stereo
 * buffer. Start, Stop and SetVolume only change entries in the list; no sound is read before Mix.
 * Mix is const, so it can be repeated for other lengths or rates.
 */
#include "recorder/SoundTrack.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "engine/audio/ClipLength.h"

namespace Quillet::Recorder {
namespace {

// Room for a few sounds at once before the encoder has to clip.
constexpr float MASTER_GAIN = 0.6f;

}  // namespace

Engine::VoiceId SoundTrack::Start(const std::string& path, float volume, double startOffset, bool loop) {
    _voices.push_back(Voice{path, volume, startOffset, _clock, std::numeric_limits<double>::infinity(), loop});
    // The id is the index plus one, so 0 never names a voice. Entries are not removed, which keeps
    // earlier ids valid.
    return Engine::VoiceId(_voices.size());
}

SoundTrack::Voice* SoundTrack::Find(Engine::VoiceId voice) {
    return voice >= 1 && voice <= _voices.size() ? &_voices[std::size_t(voice - 1)] : nullptr;
}

void SoundTrack::Stop(Engine::VoiceId voice) {
    // The earlier time wins, so stopping a voice again later does not lengthen it.
    if (Voice* v = Find(voice)) v->stop = std::min(v->stop, _clock);
}

void SoundTrack::SetVolume(Engine::VoiceId voice, float volume) {
    if (Voice* v = Find(voice)) v->volume = volume;
}

std::vector<float> SoundTrack::Mix(double seconds, int sampleRate) const {
    const auto frames = std::size_t(std::max(0.0, seconds) * sampleRate);
    std::vector<float> mix(frames * 2, 0.0f);
    // Each path is read once per mix. A failed read is remembered too, as an empty optional.
    std::map<std::string, std::optional<std::vector<float>>> clips;
    for (const Voice& voice : _voices) {
        auto [entry, added] = clips.try_emplace(voice.path);
        if (added) entry->second = Engine::ReadClipSamples(voice.path, sampleRate);
        if (!entry->second || entry->second->empty()) continue;
        const std::vector<float>& clip = *entry->second;
        const std::size_t clipFrames = clip.size() / 2;
        const auto first = std::size_t(std::llround(voice.start * sampleRate));
        const double end = std::min(voice.stop, seconds);
        const auto last = std::size_t(std::max(0.0, end) * sampleRate);
        auto offset = std::size_t(std::llround(voice.startOffset * sampleRate));
        for (std::size_t i = first; i < last && i < frames; ++i) {
            std::size_t at = offset + (i - first);
            // With a clip of 10 frames, an offset of 8 and 5 frames played, position 13 wraps to 3
            // in a loop; without a loop the voice ends.
            if (at >= clipFrames) {
                if (!voice.loop) break;
                at %= clipFrames;
            }
            mix[i * 2] += clip[at * 2] * voice.volume * MASTER_GAIN;
            mix[i * 2 + 1] += clip[at * 2 + 1] * voice.volume * MASTER_GAIN;
        }
    }
    return mix;
}

}  // namespace Quillet::Recorder
