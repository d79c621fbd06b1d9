#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioHandle.h"
#include "engine/audio/AudioItem.h"
#include "engine/core/SystemHandle.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Engine {

class Application;
class AudioPlayback;

// Plays audio items by id and clips by path. Timing runs on real seconds from each clip's decoded
// length, so what plays and for how long is the same with a sound device and without one.
class AudioManager {
public:
    explicit AudioManager(std::unique_ptr<AudioBackend> backend = AudioBackend::CreateNull());
    ~AudioManager();
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    // The manager audio sources play through: the first one made, until it is destroyed or another is set.
    static AudioManager* Main();
    void MakeMain();

    // Reads the item list (and remembers `assetsRoot` for relative clip paths), a JSON array of
    //   {"id": "switch", "clip": "Audio/Clips/switch.ogg", "category": "Effects", "volume": 1.0}
    // with clip paths relative to `assetsRoot` (the extension may be left out); category and volume are
    // optional. An item whose clip lies outside `assetsRoot` (absolute, or climbing out with "..") is
    // skipped. Returns false, and keeps the items it had, when the file cannot be read.
    bool LoadItems(const std::string& jsonFile, const std::string& assetsRoot);
    // Adds or replaces an item; `clip` is a file path.
    void AddItem(AudioItem item);
    const AudioItem* FindItem(const std::string& id) const;
    // An absolute path (one the program made) as it is; a relative one below the assets folder; with
    // .ogg, .wav or .mp3 added when it names no file.
    std::string ResolveClipPath(const std::string& path) const;

    // Plays an item; an unknown id or unreadable clip is logged once and yields an empty handle.
    AudioHandle Play(const std::string& id, float volume = 1, double delay = 0, double startOffset = 0);
    // Plays a clip file directly, e.g. for audio sources.
    AudioHandle PlayClip(const std::string& path, const std::string& category, float volume = 1, bool loop = false,
                         double delay = 0, double startOffset = 0);

    void StopById(const std::string& id);
    void StopCategory(const std::string& category);
    void StopAll();
    // Instances of the category that are playing or waiting out their delay; paused ones do not count.
    int CountPlaying(const std::string& category) const;
    bool IsPlaying(const std::string& id) const;
    // Handles of the category's playing or waiting instances, oldest first.
    std::vector<AudioHandle> Playing(const std::string& category) const;

    // Advances every instance by real (unscaled) seconds; the application calls it once a frame.
    void Tick(double realSeconds);
    // Ticks in the application's input phase on real time, until detached or destroyed.
    void AttachTo(Application& app);
    void Detach();
    bool HasDevice() const;
    // The decoded length of a clip file, cached; nothing when it cannot be decoded.
    std::optional<double> ClipLength(const std::string& path);

private:
    void WarnOnce(const std::string& key, const std::string& message);

    std::shared_ptr<AudioPlayback> _playback;
    std::string _assetsRoot;
    SystemHandle _tick;
    double _lastRealtime = 0;
    std::unordered_map<std::string, AudioItem> _items;
    std::unordered_map<std::string, std::optional<double>> _lengths;
    std::unordered_set<std::string> _warned;
};

}
