/*
 * Keeps a list of instances and moves each through delay, playing and end by the seconds given to
 * Tick. The backend is told to start, pause or stop a voice but is not asked how far it has come,
 * so a voice of 0 changes nothing in the timing. Instances leave the list when they end or are
 * stopped, after which their ids find nothing.
 */
#include "engine/audio/AudioPlayback.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

AudioPlayback::AudioPlayback(std::unique_ptr<AudioBackend> backend) : _backend(std::move(backend)) {}

AudioPlayback::~AudioPlayback() {
    // Voices still sounding are stopped while the backend exists.
    for (Instance& instance : _instances) Finish(instance, true);
}

uint64_t AudioPlayback::Start(const ClipRequest& request) {
    Instance instance;
    instance.id = _nextId++;
    instance.request = request;
    instance.request.volume = std::clamp(request.volume, 0.f, 1.f);
    instance.request.startOffset = std::max(0.0, request.startOffset);
    instance.delayLeft = std::max(0.0, request.delay);
    // An offset at or past the end, such as 5 seconds into a 4 second clip, has nothing left to
    // play. The caller gets a real id, but no instance is kept, so it reads as already ended.
    if (!request.loop && instance.request.startOffset >= request.length) return instance.id;
    // Without a delay the sound begins at once instead of waiting for the next Tick.
    if (instance.delayLeft <= 0) BeginSound(instance);
    _instances.push_back(std::move(instance));
    return _instances.back().id;
}

void AudioPlayback::BeginSound(Instance& instance) {
    instance.started = true;
    instance.position = instance.request.startOffset;
    instance.voice =
        _backend->Start(instance.request.path, instance.request.volume, instance.position, instance.request.loop);
    if (instance.paused && instance.voice) _backend->SetPaused(instance.voice, true);
}

bool AudioPlayback::Advance(Instance& instance, double seconds) {
    instance.position += seconds;
    const double length = instance.request.length;
    if (instance.position < length) return true;
    if (!instance.request.loop) return false;
    // The overshoot carries into the next round: at 3.5 of 4 seconds, a step of 1 gives 4.5 and
    // wraps to 0.5. fmod also covers a step longer than several rounds, and the length check
    // avoids its NaN for a zero length.
    instance.position = length > 0 ? std::fmod(instance.position, length) : 0;
    return true;
}

void AudioPlayback::Finish(Instance& instance, bool stopDevice) {
    if (instance.voice) stopDevice ? _backend->Stop(instance.voice) : _backend->Release(instance.voice);
    // Cleared because the backend may reuse what the voice held.
    instance.voice = 0;
}

void AudioPlayback::Tick(double realSeconds) {
    if (realSeconds <= 0) return;
    auto finished = [&](Instance& instance) {
        // A paused instance keeps both its position and its remaining delay.
        if (instance.paused) return false;
        double seconds = realSeconds;
        if (!instance.started) {
            // With 0.3 left and a step of 0.5, delayLeft becomes -0.2, so the sound begins and 0.2
            // seconds count as played.
            instance.delayLeft -= seconds;
            if (instance.delayLeft > 0) return false;
            // The part of the frame after the delay ran out already counts as played.
            seconds = -instance.delayLeft;
            BeginSound(instance);
        }
        if (Advance(instance, seconds)) return false;
        Finish(instance, false);
        return true;
    };
    // remove_if keeps the survivors in order, which PlayingWhere relies on to list ids in starting
    // order.
    _instances.erase(std::remove_if(_instances.begin(), _instances.end(), finished), _instances.end());
}

const AudioPlayback::Instance* AudioPlayback::Find(uint64_t id) const {
    auto found = std::find_if(_instances.begin(), _instances.end(), [id](const Instance& i) { return i.id == id; });
    return found == _instances.end() ? nullptr : &*found;
}

AudioPlayback::Instance* AudioPlayback::Find(uint64_t id) {
    // Casting const away is allowed because this overload runs on a non-const object.
    return const_cast<Instance*>(std::as_const(*this).Find(id));
}

void AudioPlayback::Stop(uint64_t id) {
    auto found = std::find_if(_instances.begin(), _instances.end(), [id](const Instance& i) { return i.id == id; });
    if (found == _instances.end()) return;
    Finish(*found, true);
    _instances.erase(found);
}

bool AudioPlayback::IsPlaying(uint64_t id) const {
    const Instance* instance = Find(id);
    return instance && !instance->paused;
}

bool AudioPlayback::IsPaused(uint64_t id) const {
    const Instance* instance = Find(id);
    return instance && instance->paused;
}

void AudioPlayback::SetPaused(uint64_t id, bool paused) {
    Instance* instance = Find(id);
    if (!instance || instance->paused == paused) return;
    instance->paused = paused;
    // A sound still in its delay has no voice; the flag alone holds it back in Tick.
    if (instance->voice) _backend->SetPaused(instance->voice, paused);
}

void AudioPlayback::SetVolume(uint64_t id, float volume) {
    Instance* instance = Find(id);
    if (!instance) return;
    // Stored in the request too, so a change made during the delay is used when the sound begins.
    instance->request.volume = std::clamp(volume, 0.f, 1.f);
    if (instance->voice) _backend->SetVolume(instance->voice, instance->request.volume);
}

double AudioPlayback::Time(uint64_t id) const {
    const Instance* instance = Find(id);
    if (!instance) return 0;
    // Before the start position is still 0, so the offset it will begin at is given instead.
    return instance->started ? instance->position : instance->request.startOffset;
}

void AudioPlayback::StopWhere(const std::function<bool(const ClipRequest&)>& match) {
    auto stopped = [&](Instance& instance) {
        // match runs while the list is being rearranged, so it must not start or stop sounds here.
        if (!match(instance.request)) return false;
        Finish(instance, true);
        return true;
    };
    _instances.erase(std::remove_if(_instances.begin(), _instances.end(), stopped), _instances.end());
}

std::vector<uint64_t> AudioPlayback::PlayingWhere(const std::function<bool(const ClipRequest&)>& match) const {
    std::vector<uint64_t> ids;
    for (const Instance& instance : _instances) {
        if (!instance.paused && match(instance.request)) ids.push_back(instance.id);
    }
    return ids;
}

const ClipRequest* AudioPlayback::RequestOf(uint64_t id) const {
    const Instance* instance = Find(id);
    return instance ? &instance->request : nullptr;
}

int AudioPlayback::CountWhere(const std::function<bool(const ClipRequest&)>& match) const {
    return static_cast<int>(std::count_if(_instances.begin(), _instances.end(), [&](const Instance& instance) {
        return !instance.paused && match(instance.request);
    }));
}

}
