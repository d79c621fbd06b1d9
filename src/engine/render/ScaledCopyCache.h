#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>

struct SDL_Texture;

namespace Engine {

// A rectangle of a texture at the size it is drawn at on screen.
struct ScaledCopyKey {
    uint64_t textureId = 0;
    int sourceX = 0;
    int sourceY = 0;
    int sourceWidth = 0;
    int sourceHeight = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ScaledCopyKey&) const = default;
};

// A rectangle scaled ahead of drawing. An opaque one (every texel fully covers, as in most panel centres) can be
// copied without blending even when its whole texture cannot.
struct ScaledCopy {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
};

// Texture rectangles already filtered to the size they are drawn at, so a picture shown at one size frame after
// frame is scaled once instead of every frame. A size gets a copy only when it was asked for two frames running:
// one that changes every frame (a zoom) would fill the cache with copies used once. Copies unused for a while are
// released, and the least recently used go first when a new copy would exceed the byte budget.
class ScaledCopyCache {
public:
    // Makes the copy of a key (the caller knows the pixels); none when it cannot.
    using Maker = std::function<ScaledCopy()>;

    explicit ScaledCopyCache(size_t byteBudget) : _byteBudget(byteBudget) {}
    ~ScaledCopyCache() { Clear(); }
    ScaledCopyCache(const ScaledCopyCache&) = delete;
    ScaledCopyCache& operator=(const ScaledCopyCache&) = delete;

    // The copy to draw for the key, or one without a texture: then the caller scales as it draws.
    ScaledCopy Find(const ScaledCopyKey& key, const Maker& make);
    // Closes a frame: releases copies unused for a while and forgets sizes not asked for in it.
    void EndFrame();
    // Releases the copies of a texture that is gone.
    void DropTexture(uint64_t textureId);
    void Clear();

    void SetByteBudget(size_t bytes);
    size_t ByteBudget() const { return _byteBudget; }
    size_t Bytes() const { return _bytes; }
    size_t CopyCount() const;

    // Frames a copy may go unused before it is released.
    static constexpr int64_t KEEP_UNUSED_FRAMES = 30;

private:
    struct KeyHash {
        size_t operator()(const ScaledCopyKey& key) const;
    };
    struct Entry {
        ScaledCopy copy;  // no texture while the size was asked for only once
        size_t bytes = 0;
        int64_t lastFrame = 0;
    };
    using Map = std::unordered_map<ScaledCopyKey, Entry, KeyHash>;

    bool MakeRoom(size_t bytes);
    void Release(Map::iterator it);

    Map _entries;
    size_t _byteBudget;
    size_t _bytes = 0;
    int64_t _frame = 0;
};

}  // namespace Engine
