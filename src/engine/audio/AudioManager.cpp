/*
 * Turns item ids and clip paths into requests for the playback, which does the timing and drives
 * the device. Playing looks up the clip's length first, because the playback needs it to know when
 * a sound ends; without a length nothing starts. Items come from a JSON file or from AddItem.
 * Ticks come from the caller or, after AttachTo, from the application's input phase. One static
 * pointer names the main manager.
 */
#include "engine/audio/AudioManager.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioPlayback.h"
#include "engine/audio/ClipLength.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <limits>

namespace Engine {

namespace {
AudioManager* mainManager = nullptr;

// Clip paths may be given without extension, like every other asset path.
std::string WithExtension(const std::filesystem::path& path) {
    // A path that exists is taken as given. Otherwise the order of the list decides: with both
    // click.ogg and click.wav present, "click" becomes click.ogg.
    if (std::filesystem::exists(path)) return path.string();
    for (const char* extension : {".ogg", ".wav", ".mp3"}) {
        std::filesystem::path candidate = path;
        // Appends instead of replacing, so "step.1" becomes "step.1.ogg" and keeps its ".1".
        candidate += extension;
        if (std::filesystem::exists(candidate)) return candidate.string();
    }
    // Nothing matched, so the path goes back unchanged and a later warning can name it.
    return path.string();
}
}

AudioManager::AudioManager(std::unique_ptr<AudioBackend> backend)
    : _playback(std::make_shared<AudioPlayback>(std::move(backend))) {
    if (!mainManager) mainManager = this;
}

AudioManager::~AudioManager() {
    // The frame callback holds this, so it is detached before the members go away.
    Detach();
    // No other living manager takes over; Main() stays null until MakeMain is called or a new
    // manager is built.
    if (mainManager == this) mainManager = nullptr;
}

AudioManager* AudioManager::Main() { return mainManager; }

void AudioManager::MakeMain() { mainManager = this; }

bool AudioManager::LoadItems(const std::string& jsonFile, const std::string& assetsRoot) {
    std::ifstream in(jsonFile);
    if (!in) {
        Log::Error("audio: cannot read the audio items " + jsonFile);
        return false;
    }
    // With exceptions turned off, a syntax error yields a discarded value, which the array check
    // below rejects as well.
    nlohmann::json items = nlohmann::json::parse(in, nullptr, false);
    if (!items.is_array()) {
        Log::Error("audio: the audio items in " + jsonFile + " are not a JSON array");
        return false;
    }
    // Set before the loop, since ResolveClipPath reads it for each entry.
    _assetsRoot = assetsRoot;
    for (const nlohmann::json& entry : items) {
        // A missing key falls back to a JSON null, which is not a string, so missing and mistyped
        // fields are both caught here without an exception.
        if (!entry.is_object() || !entry.value("id", nlohmann::json()).is_string() ||
            !entry.value("clip", nlohmann::json()).is_string()) {
            Log::Warning("audio: skipping an audio item without id or clip in " + jsonFile);
            continue;
        }
        AudioItem item;
        item.id = entry["id"].get<std::string>();
        const std::string& clip = entry["clip"].get_ref<const std::string&>();
        // Tested as written in the file, before ResolveClipPath joins it to the root or lets an
        // absolute path through.
        if (!Assets::IsInsideRoot(clip)) {
            Log::Warning("audio: skipping the audio item \"" + item.id + "\" whose clip " + clip +
                         " lies outside the assets");
            continue;
        }
        item.clip = ResolveClipPath(clip);
        // The defaults are JSON values too, so a field of the wrong type can be inspected below;
        // asking for a string or number directly would throw.
        const nlohmann::json category = entry.value("category", nlohmann::json(""));
        const nlohmann::json volume = entry.value("volume", nlohmann::json(1.0));
        // Beyond a float's range the conversion would be undefined.
        if (category.is_string() && volume.is_number() && volume.get<double>() >= 0.0 &&
            volume.get<double>() <= std::numeric_limits<float>::max()) {
            item.category = category.get<std::string>();
            item.volume = volume.get<float>();
        } else {
            // The item is still added, but with both defaults: a bad volume next to the category
            // "Effects" leaves the category empty and the volume at 1.
            Log::Warning("audio: the audio item \"" + item.id + "\" has a category or volume of the wrong type");
        }
        AddItem(std::move(item));
    }
    return true;
}

std::string AudioManager::ResolveClipPath(const std::string& path) const {
    std::filesystem::path given(path);
    if (given.is_absolute() || _assetsRoot.empty()) return WithExtension(given);
    return WithExtension(std::filesystem::path(_assetsRoot) / given);
}

void AudioManager::AddItem(AudioItem item) {
    // Copied first, because item is moved from in the next statement.
    std::string id = item.id;
    _items[id] = std::move(item);
}

const AudioItem* AudioManager::FindItem(const std::string& id) const {
    auto found = _items.find(id);
    return found == _items.end() ? nullptr : &found->second;
}

AudioHandle AudioManager::Play(const std::string& id, float volume, double delay, double startOffset) {
    const AudioItem* item = FindItem(id);
    if (!item) {
        WarnOnce("id:" + id, "audio: unknown audio item \"" + id + "\"");
        return {};
    }
    std::optional<double> length = ClipLength(item->clip);
    if (!length) return {};
    ClipRequest request;
    request.path = item->clip;
    request.itemId = id;
    request.category = item->category;
    request.length = *length;
    // The two volumes multiply: an item at 0.5 played at 0.5 asks for 0.25. The playback clamps
    // the product to 0..1.
    request.volume = item->volume * volume;
    request.delay = delay;
    request.startOffset = startOffset;
    // Start gives an id even when the device cannot play the clip, so the handle is valid and the
    // sound is timed all the same.
    return AudioHandle(_playback, _playback->Start(request), id);
}

AudioHandle AudioManager::PlayClip(const std::string& path, const std::string& category, float volume, bool loop,
                                   double delay, double startOffset) {
    std::optional<double> length = ClipLength(path);
    if (!length) return {};
    ClipRequest request;
    // The path is used as it stands, so callers resolve it first, as AudioSource does. The item id
    // stays empty, which keeps the sound out of reach of StopById for a named item.
    request.path = path;
    request.category = category;
    request.length = *length;
    request.volume = volume;
    request.loop = loop;
    request.delay = delay;
    request.startOffset = startOffset;
    return AudioHandle(_playback, _playback->Start(request), std::string());
}

void AudioManager::StopById(const std::string& id) {
    _playback->StopWhere([&](const ClipRequest& request) { return request.itemId == id; });
}

void AudioManager::StopCategory(const std::string& category) {
    _playback->StopWhere([&](const ClipRequest& request) { return request.category == category; });
}

void AudioManager::StopAll() {
    _playback->StopWhere([](const ClipRequest&) { return true; });
}

int AudioManager::CountPlaying(const std::string& category) const {
    return _playback->CountWhere([&](const ClipRequest& request) { return request.category == category; });
}

bool AudioManager::IsPlaying(const std::string& id) const {
    return _playback->CountWhere([&](const ClipRequest& request) { return request.itemId == id; }) > 0;
}

std::vector<AudioHandle> AudioManager::Playing(const std::string& category) const {
    std::vector<AudioHandle> handles;
    // RequestOf cannot return null here: the ids were just collected and nothing ends an instance
    // in between.
    for (uint64_t id : _playback->PlayingWhere([&](const ClipRequest& r) { return r.category == category; }))
        handles.emplace_back(_playback, id, _playback->RequestOf(id)->itemId);
    return handles;
}

void AudioManager::Tick(double realSeconds) { _playback->Tick(realSeconds); }

void AudioManager::AttachTo(Application& app) {
    // Real seconds since the last frame, uncapped: the device keeps playing through a stalled frame.
    _lastRealtime = Time::realtimeSinceStartup();
    _tick = app.AddSystem(FramePhase::Input, "audio", [this] {
        const double now = Time::realtimeSinceStartup();
        Tick(now - _lastRealtime);
        _lastRealtime = now;
    });
}

void AudioManager::Detach() { _tick.Detach(); }

bool AudioManager::HasDevice() const { return _playback->HasDevice(); }

std::optional<double> AudioManager::ClipLength(const std::string& path) {
    auto found = _lengths.find(path);
    // Failures are cached as empty lengths too, so a clip that could not be decoded is not read
    // again, even if its file changes later.
    if (found == _lengths.end()) found = _lengths.emplace(path, ReadClipLength(path)).first;
    if (!found->second) WarnOnce("clip:" + path, "audio: cannot decode the clip " + path);
    return found->second;
}

void AudioManager::WarnOnce(const std::string& key, const std::string& message) {
    // The insert succeeds only for a new key. The "id:" and "clip:" prefixes keep an item and a
    // path with the same text apart.
    if (_warned.insert(key).second) Log::Warning(message);
}

}
