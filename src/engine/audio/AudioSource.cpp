/*
 * Plays one clip through the main audio manager and keeps the handle of the latest start, which
 * the other calls act on. Enabling can start the sound and disabling stops it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Engine {

void AudioSource::Play() {
    // The previous sound ends first, so repeated calls do not overlap.
    _handle.Stop();
    AudioManager* audio = AudioManager::Main();
    if (!audio) {
        Log::Warning("{0}: no audio manager to play {1}", gameObject().name(), clip);
        return;
    }
    // Recorded here so Update does not send the same volume again.
    _appliedVolume = volume;
    _handle = audio->PlayClip(audio->ResolveClipPath(clip), category, volume, loop);
}

void AudioSource::Pause() { _handle.SetPaused(true); }

void AudioSource::UnPause() { _handle.SetPaused(false); }

void AudioSource::Stop() {
    _handle.Stop();
    _handle = {};
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

// The volume is a plain field; a change reaches the playing sound on the next frame.
void AudioSource::Update() {
    if (volume != _appliedVolume) {
        _appliedVolume = volume;
        _handle.SetVolume(volume);
    }
}

void AudioSource::OnDisable() { Stop(); }

}
