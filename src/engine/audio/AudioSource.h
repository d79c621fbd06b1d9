#pragma once

#include "engine/assets/MediaClips.h"
#include "engine/audio/AudioHandle.h"
#include "engine/core/Component.h"

#include <string>

namespace Engine {

// Plays one clip for its object, e.g. a theme's music loop or an effect, through AudioManager::Main().
// Disabling or destroying the component stops it.
class AudioSource : public Component {
public:
    // File path of the clip, absolute or below the assets folder (the extension may be left out).
    std::string clip;
    std::string category = "Effects";
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;

    // This function completely overwrites the previous clip; it takes effect at the next Play.
    void SetClip(const AudioClip& loaded) { clip = loaded.file.string(); }
    // Starts the clip from its beginning, stopping what this source played before.
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    // False while paused, like after Stop.
    bool isPlaying() const { return _handle.IsPlaying(); }
    bool isPaused() const { return _handle.IsPaused(); }
    // Seconds into the clip.
    double time() const { return _handle.Time(); }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    AudioHandle _handle;
    float _appliedVolume = 1;
};

}
