/*
 * Forwards each call to the playback together with the instance number. The playback is held
 * weakly and locked for the length of the call, so a handle does not keep it alive. Once it is
 * gone, commands do nothing and queries answer false or 0.
 */
#include "engine/audio/AudioHandle.h"

#include "engine/audio/AudioPlayback.h"

namespace Engine {

AudioHandle::AudioHandle(std::weak_ptr<AudioPlayback> playback, uint64_t instance, std::string itemId)
    : _playback(std::move(playback)), _instance(instance), _itemId(std::move(itemId)) {}

void AudioHandle::Stop() {
    if (auto playback = _playback.lock()) playback->Stop(_instance);
}

bool AudioHandle::IsPlaying() const {
    auto playback = _playback.lock();
    return playback && playback->IsPlaying(_instance);
}

bool AudioHandle::IsPaused() const {
    auto playback = _playback.lock();
    return playback && playback->IsPaused(_instance);
}

void AudioHandle::SetPaused(bool paused) {
    if (auto playback = _playback.lock()) playback->SetPaused(_instance, paused);
}

void AudioHandle::SetVolume(float volume) {
    if (auto playback = _playback.lock()) playback->SetVolume(_instance, volume);
}

double AudioHandle::Time() const {
    auto playback = _playback.lock();
    return playback ? playback->Time(_instance) : 0;
}

}
