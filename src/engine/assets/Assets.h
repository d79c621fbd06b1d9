#pragma once

#include "engine/assets/Fwd.h"
#include "engine/assets/MediaClips.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Event.h"
#include "engine/core/SystemHandle.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Application;
class GameObject;

// Loads the packed assets by path without extension ("GameInfo/GameInfoList", "Textures/GameIcons/Ball")
// from a root folder. A missing or undecodable asset gives none plus one log line. Main thread only.
//
// Textures, sprites and clips are cached and shared: the cache is one owner among the objects that hold
// an asset. UnloadUnusedAssets() (run after every scene unload, see ReleaseAfterSceneUnloads) drops the
// entries nothing else holds any more, so an asset stays exactly as long as an object of a loaded scene
// (or one kept across scenes) holds it, and no scene bookkeeping can disagree with what is really used.
//
// Sprite metadata: an optional sidecar "<name>.sprite.json" next to "<name>.png" may give
//     {"rect": {"x":0,"y":0,"width":64,"height":64}, "pivot": {"x":0.5,"y":0.5},
//      "border": {"left":12,"bottom":12,"right":12,"top":12}}
// with every key optional; without it the sprite is the whole texture, pivot centred, no border.
class Assets {
public:
    static constexpr std::string_view TEXT_EXTENSIONS[] = {".json", ".txt", ".srt", ".csv", ".xml"};
    static constexpr std::string_view TEXTURE_EXTENSIONS[] = {".png", ".jpg", ".jpeg"};
    static constexpr std::string_view AUDIO_EXTENSIONS[] = {".ogg", ".wav", ".mp3"};
    static constexpr std::string_view VIDEO_EXTENSIONS[] = {".mp4", ".webm"};

    explicit Assets(std::filesystem::path root = DefaultRoot());
    ~Assets();
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    // The packed assets of the build.
    static std::filesystem::path DefaultRoot();
    // The loader the running application's services bind (the app session's); without one bound, a
    // loader of the build's assets shared by the process.
    static Assets& Main();

    // Paths from data files must stay inside the root: relative, with no ".." part.
    static bool IsInsideRoot(const std::filesystem::path& relative);

    // This function also empties the cache, since cached assets belong to the old root.
    void SetRoot(std::filesystem::path root);
    [[nodiscard]] const std::filesystem::path& Root() const { return _root; }

    // UTF-8 text with a leading byte order mark removed.
    std::optional<std::string> LoadText(std::string_view path);

    // A text asset read as JSON and converted to T (a record, a list of records, a settings record or the
    // plain document). A malformed document is logged with its path and the parser's byte position.
    // Defined in engine/assets/AssetJson.h, which callers include: the JSON library is large, and most
    // users of the loader never read JSON.
    template <class T = nlohmann::json>
    std::optional<T> LoadJson(std::string_view path);

    TexturePtr LoadTexture(std::string_view path);
    SpritePtr LoadSprite(std::string_view path);
    // Every picture directly inside the folder, ordered by file name (byte order, so number them with
    // leading zeros). A missing folder gives an empty list plus a log line.
    std::vector<SpritePtr> LoadAllSprites(std::string_view folder);
    AudioClipPtr LoadAudioClip(std::string_view path);
    VideoClipPtr LoadVideoClip(std::string_view path);

    // Object templates are registered in code; these look them up by path.
    PrefabRegistry& Prefabs() { return _prefabs; }
    // nullptr plus a log line when no template is registered under the path.
    PrefabPtr LoadPrefab(std::string_view path);
    GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);

    // Drops every cached asset that nothing outside the cache holds.
    void UnloadUnusedAssets();
    // Runs UnloadUnusedAssets after every scene unload of the application's scene manager, at the Input
    // phase of the next frame: destroyed objects are freed (and let go of their assets) only when the
    // frame they died in ends. This function completely overwrites an earlier hook.
    void ReleaseAfterSceneUnloads(Application& app);
    [[nodiscard]] std::size_t CachedCount() const;

private:
    struct TextSource {
        std::string text;
        std::string description;
    };
    template <class T>
    using Cache = std::map<std::string, std::shared_ptr<T>, std::less<>>;

    std::optional<TextSource> ReadText(std::string_view path);
    std::optional<std::filesystem::path> Resolve(std::string_view path, std::span<const std::string_view> extensions,
                                                 std::string_view kind) const;
    template <class Clip>
    std::shared_ptr<const Clip> LoadClip(Cache<const Clip>& cache, std::string_view path,
                                         std::span<const std::string_view> extensions, std::string_view kind);
    std::shared_ptr<const Sprite> MakeSprite(std::string_view path, TexturePtr texture) const;
    std::string ReleaseSystemKey() const;
    void StopReleasing();

    std::filesystem::path _root;
    Cache<Texture> _textures;
    Cache<const Sprite> _sprites;
    Cache<const AudioClip> _audioClips;
    Cache<const VideoClip> _videoClips;
    PrefabRegistry _prefabs;
    ScopedConnection _sceneUnloaded;
    SystemHandle _release;
    std::optional<std::int64_t> _releaseAfterFrame;
};

}  // namespace Engine
