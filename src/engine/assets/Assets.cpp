/*
 * Turns asset paths without extension into shared objects. Texture, sprite and clip loads look in
 * a cache first, then let Resolve try the extensions under the root, and store only what was
 * loaded, so a path that failed is tried again on the next call. Sprites are built on top of
 * LoadTexture, so a sprite and the texture cache share one texture. Releasing goes by use counts:
 * a scene unload notes the frame number, and a system in the Input phase drops unused entries in a
 * later frame.
 */
#include "engine/assets/AssetJson.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"

#include "engine/assets/JsonMath.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Engine {

namespace {

namespace fs = std::filesystem;

// Insets as the sidecar gives them, before ClampedBorder limits them to the rect.
struct BorderFields {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
};
ENGINE_JSON_RECORD(BorderFields, left, bottom, right, top)

struct SpriteMetadata {
    Rect rect;
    Vec2 pivot{0.5f, 0.5f};
    BorderFields border;
};
ENGINE_JSON_RECORD(SpriteMetadata, rect, pivot, border)

// The pivot is normalised in the rect.
Vec2 ClampedPivot(Vec2 pivot) { return {std::clamp(pivot.x, 0.0f, 1.0f), std::clamp(pivot.y, 0.0f, 1.0f)}; }

// Insets stay inside the rect, and opposite insets never overlap: the nine-slice parts then stay on the
// picture, and the drawing never meets a triangle of astronomical size.
SpriteBorder ClampedBorder(const BorderFields& border, const Rect& rect) {
    SpriteBorder clamped;
    clamped.left = std::clamp(border.left, 0.0f, rect.width);
    // The left inset is settled first and the right one gets what remains: in a rect 64 wide, left
    // 50 and right 30 become 50 and 14. Since left is at most the width, the upper bound never
    // falls below zero, as std::clamp requires.
    clamped.right = std::clamp(border.right, 0.0f, rect.width - clamped.left);
    clamped.bottom = std::clamp(border.bottom, 0.0f, rect.height);
    clamped.top = std::clamp(border.top, 0.0f, rect.height - clamped.bottom);
    return clamped;
}

// Exact comparison is enough, because std::clamp returns a value within its bounds unchanged; a
// difference means an inset was cut.
bool SameBorder(const SpriteBorder& a, const BorderFields& b) {
    return a.left == b.left && a.bottom == b.bottom && a.right == b.right && a.top == b.top;
}

constexpr std::string_view SPRITE_SIDECAR = ".sprite.json";
constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

// Joins the extensions for a log line, as in ".png, .jpg, .jpeg".
std::string ExtensionList(std::span<const std::string_view> extensions) {
    std::string list;
    for (std::string_view extension : extensions) list += (list.empty() ? "" : ", ") + std::string(extension);
    return list;
}

std::optional<std::string> ReadFile(const fs::path& file) {
    // Binary mode keeps the bytes as stored; text mode would translate line endings on Windows.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::string content((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (stream.bad()) return std::nullopt;
    return content;
}

// "Textures/GameIcons/Ball" gives "Ball"; a path without a slash is returned whole.
std::string NameOf(std::string_view path) {
    std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// A count of one is the cache's own reference. The test holds only while no other thread copies or
// drops these pointers.
template <class T>
void DropUnused(std::map<std::string, std::shared_ptr<T>, std::less<>>& cache) {
    std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace

Assets::Assets(fs::path root) : _root(std::move(root)) {}

// Both callbacks capture this, so they are cut off before the members they use are destroyed.
Assets::~Assets() { StopReleasing(); }

fs::path Assets::DefaultRoot() { return QUILLET_ASSETS_DIR; }

// Compares whole path parts: "a..b/c" passes, while "a/../b" is refused although it would end up
// inside.
bool Assets::IsInsideRoot(const fs::path& relative) {
    if (relative.empty() || relative.is_absolute()) return false;
    return std::none_of(relative.begin(), relative.end(), [](const fs::path& part) { return part == ".."; });
}

Assets& Assets::Main() {
    // Nothing is remembered between calls, so a loader bound later takes over from the fallback,
    // and brings its own cache.
    if (Application::HasCurrent()) {
        if (Assets* bound = Application::Current().Services().TryResolve<Assets>()) return *bound;
    }
    // Nothing bound (tools, tests without a session): one loader of the build's assets for the process.
    static Assets fallback;
    return fallback;
}

void Assets::SetRoot(fs::path root) {
    _root = std::move(root);
    // Assets already handed out live on with their holders. The prefabs stay, since they are
    // registered in code and do not come from the root.
    _textures.clear();
    _sprites.clear();
    _audioClips.clear();
    _videoClips.clear();
}

std::optional<fs::path> Assets::Resolve(std::string_view path, std::span<const std::string_view> extensions,
                                        std::string_view kind) const {
    fs::path relative(path);
    if (!IsInsideRoot(relative)) {
        Log::Warning("Assets: invalid " + std::string(kind) + " path '" + std::string(path) + "'");
        return std::nullopt;
    }
    // With an error code, a file that cannot be examined counts as absent instead of throwing.
    std::error_code error;
    // The order of the list decides: with both "Ball.png" and "Ball.jpg" present, the first
    // extension listed wins.
    for (std::string_view extension : extensions) {
        fs::path file = _root / relative;
        // Appended rather than replaced, so a dot in the name survives: "Level1.2" becomes
        // "Level1.2.png".
        file += extension;
        if (fs::is_regular_file(file, error)) return file;
    }
    Log::Warning("Assets: no " + std::string(kind) + " '" + std::string(path) + "' in '" + _root.string() + "' (" +
                 ExtensionList(extensions) + ")");
    return std::nullopt;
}

std::optional<Assets::TextSource> Assets::ReadText(std::string_view path) {
    std::optional<fs::path> file = Resolve(path, TEXT_EXTENSIONS, "text");
    if (!file) return std::nullopt;
    std::optional<std::string> text = ReadFile(*file);
    if (!text) {
        Log::Warning("Assets: cannot read '" + file->string() + "'");
        return std::nullopt;
    }
    if (text->starts_with(UTF8_BOM)) text->erase(0, UTF8_BOM.size());
    // The description names the file as well, since the asset path alone does not tell which
    // extension matched.
    return TextSource{std::move(*text), std::string(path) + " (" + file->string() + ")"};
}

// Text is not cached; each call reads the file again.
std::optional<std::string> Assets::LoadText(std::string_view path) {
    std::optional<TextSource> source = ReadText(path);
    if (!source) return std::nullopt;
    return std::move(source->text);
}

TexturePtr Assets::LoadTexture(std::string_view path) {
    // The maps compare with std::less<>, so the string_view is looked up without building a
    // string.
    if (auto cached = _textures.find(path); cached != _textures.end()) return cached->second;
    std::optional<fs::path> file = Resolve(path, TEXTURE_EXTENSIONS, "texture");
    if (!file) return nullptr;
    TexturePtr texture = Texture::LoadFile(*file, std::string(path));
    if (texture) _textures.emplace(std::string(path), texture);
    return texture;
}

SpritePtr Assets::LoadSprite(std::string_view path) {
    if (auto cached = _sprites.find(path); cached != _sprites.end()) return cached->second;
    TexturePtr texture = LoadTexture(path);
    if (!texture) return nullptr;
    SpritePtr sprite = MakeSprite(path, std::move(texture));
    // Cached even when the sidecar was malformed, so a corrected sidecar takes effect only after
    // this entry has been dropped.
    _sprites.emplace(std::string(path), sprite);
    return sprite;
}

// Starts from the whole texture and lets a readable sidecar refine it, so each early return still
// hands out a complete sprite. The texture must not be null.
std::shared_ptr<const Sprite> Assets::MakeSprite(std::string_view path, TexturePtr texture) const {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = NameOf(path);
    const Rect whole(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    sprite->rect = whole;
    // The size is read above because texture is empty after this move.
    sprite->texture = std::move(texture);

    fs::path sidecar = _root / fs::path(path);
    // "Textures/Ball" looks for "Textures/Ball.sprite.json", whichever extension the picture has.
    sidecar += SPRITE_SIDECAR;
    std::error_code error;
    if (!fs::is_regular_file(sidecar, error)) return sprite;
    std::optional<std::string> text = ReadFile(sidecar);
    std::optional<SpriteMetadata> metadata =
        text ? Json::Read<SpriteMetadata>(*text, std::string(path) + " (" + sidecar.string() + ")") : std::nullopt;
    if (!metadata) return sprite;

    const Rect& rect = metadata->rect;
    // A rect without positive width and height counts as not given: the whole texture stays,
    // without a warning.
    if (rect.width > 0.0f && rect.height > 0.0f) {
        // Touching the edge is allowed: in a texture 64 wide, x 32 with width 32 fits, but width
        // 33 does not.
        if (rect.x >= 0.0f && rect.y >= 0.0f && rect.xMax() <= whole.width && rect.yMax() <= whole.height) {
            sprite->rect = rect;
        } else {
            Log::Warning("Assets: sprite rect of '" + std::string(path) +
                         "' lies outside its texture; using the whole texture");
        }
    }
    sprite->pivot = ClampedPivot(metadata->pivot);
    // Measured against the rect settled above, because the one in the sidecar may have been turned
    // down.
    sprite->border = ClampedBorder(metadata->border, sprite->rect);
    if (sprite->pivot != metadata->pivot || !SameBorder(sprite->border, metadata->border)) {
        Log::Warning("Assets: sprite pivot or border of '" + std::string(path) +
                     "' lies outside its picture; clamped it");
    }
    return sprite;
}

std::vector<SpritePtr> Assets::LoadAllSprites(std::string_view folder) {
    std::vector<SpritePtr> sprites;
    fs::path relative(folder);
    std::error_code error;
    if (!IsInsideRoot(relative) || !fs::is_directory(_root / relative, error)) {
        Log::Warning("Assets: no sprite folder '" + std::string(folder) + "' in '" + _root.string() + "'");
        return sprites;
    }
    // Names are collected before loading because a directory is listed in no specified order.
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(_root / relative, error)) {
        const fs::path& file = entry.path();
        std::string extension = file.extension().string();
        // Compared exactly, so "Ball.PNG" is left out, as is the sidecar "Ball.sprite.json", whose
        // extension is ".json".
        bool isPicture = std::find(std::begin(TEXTURE_EXTENSIONS), std::end(TEXTURE_EXTENSIONS), extension) !=
                         std::end(TEXTURE_EXTENSIONS);
        if (isPicture && entry.is_regular_file(error)) names.push_back(file.stem().string());
    }
    std::sort(names.begin(), names.end());
    // "Ball.png" and "Ball.jpg" share the stem "Ball" and would give the same sprite twice.
    // std::unique removes only neighbours, so the sort must come first.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::string prefix(folder);
    if (!prefix.ends_with('/')) prefix += '/';
    for (const std::string& name : names) {
        // A picture that fails to load is skipped, so the list can be shorter than the folder and
        // holds no null.
        if (SpritePtr sprite = LoadSprite(prefix + name)) sprites.push_back(std::move(sprite));
    }
    return sprites;
}

template <class Clip>
std::shared_ptr<const Clip> Assets::LoadClip(Cache<const Clip>& cache, std::string_view path,
                                             std::span<const std::string_view> extensions, std::string_view kind) {
    if (auto cached = cache.find(path); cached != cache.end()) return cached->second;
    std::optional<fs::path> file = Resolve(path, extensions, kind);
    if (!file) return nullptr;
    // Only the names and the file path are recorded; the media file is not opened here. The braces
    // fill the fields by position, so each clip type must begin with name, asset path and file.
    auto clip = std::make_shared<const Clip>(Clip{NameOf(path), std::string(path), *file});
    cache.emplace(std::string(path), clip);
    return clip;
}

AudioClipPtr Assets::LoadAudioClip(std::string_view path) {
    return LoadClip(_audioClips, path, AUDIO_EXTENSIONS, "audio clip");
}

VideoClipPtr Assets::LoadVideoClip(std::string_view path) {
    return LoadClip(_videoClips, path, VIDEO_EXTENSIONS, "video clip");
}

PrefabPtr Assets::LoadPrefab(std::string_view path) {
    PrefabPtr prefab = _prefabs.Find(path);
    if (!prefab) Log::Warning("Assets: no object template registered as '" + std::string(path) + "'");
    return prefab;
}

GameObject* Assets::Instantiate(std::string_view path, GameObject* parent) {
    PrefabPtr prefab = LoadPrefab(path);
    return prefab ? prefab->Instantiate(parent) : nullptr;
}

// The address keeps the keys of living loaders apart, so several can add their system to one
// application.
std::string Assets::ReleaseSystemKey() const {
    return "Assets.ReleaseUnused." + std::to_string(reinterpret_cast<std::uintptr_t>(this));
}

void Assets::StopReleasing() {
    _sceneUnloaded.Disconnect();
    _release.Detach();
}

void Assets::ReleaseAfterSceneUnloads(Application& app) {
    StopReleasing();
    // Several unloads in one frame overwrite the same number and lead to a single release.
    _sceneUnloaded = app.Scenes().sceneUnloaded.AddScoped([this](Scene&) { _releaseAfterFrame = Time::frameCount(); });
    _release = app.AddSystem(FramePhase::Input, ReleaseSystemKey(), [this] {
        // After an unload in frame 120, a check still in frame 120 waits, and the one in frame 121
        // releases. The reset below then keeps later frames idle until another unload.
        if (!_releaseAfterFrame || Time::frameCount() <= *_releaseAfterFrame) return;
        _releaseAfterFrame.reset();
        UnloadUnusedAssets();
    });
}

void Assets::UnloadUnusedAssets() {
    // Sprites hold their textures, so they go first.
    DropUnused(_sprites);
    // A texture held by its cache entry and one unused sprite has a count of two; dropping the
    // sprite brings it to one, so both go in the same call.
    DropUnused(_textures);
    DropUnused(_audioClips);
    DropUnused(_videoClips);
}

// A cached sprite adds two, one for itself and one for its texture, unless another sprite path
// shares neither; prefabs are not counted.
std::size_t Assets::CachedCount() const {
    return _textures.size() + _sprites.size() + _audioClips.size() + _videoClips.size();
}

}  // namespace Engine
