/*
 * Keeps scaled SDL textures by source rectangle and target size, and counts their bytes against a
 * budget. Find records each request and makes a copy on a repeated one, with MakeRoom evicting
 * older copies first. EndFrame ages the entries and advances the frame number that all these
 * decisions compare with, so it has to run once per frame.
 */
#include "engine/render/ScaledCopyCache.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {

size_t ScaledCopyCache::KeyHash::operator()(const ScaledCopyKey& key) const {
    size_t h = std::hash<uint64_t>{}(key.textureId);
    for (int v : {key.sourceX, key.sourceY, key.sourceWidth, key.sourceHeight, key.width, key.height})
        h ^= std::hash<int>{}(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

ScaledCopy ScaledCopyCache::Find(const ScaledCopyKey& key, const Maker& make) {
    auto [it, inserted] = _entries.try_emplace(key);
    Entry& entry = it->second;
    // A new entry's lastFrame starts at 0, which in frames 0 and 1 would pass for an earlier
    // request; `inserted` rules that out.
    const bool askedLastFrame = !inserted && entry.lastFrame == _frame - 1;
    const bool askedThisFrame = !inserted && entry.lastFrame == _frame;
    entry.lastFrame = _frame;
    if (entry.copy.texture || inserted || !(askedLastFrame || askedThisFrame)) return entry.copy;
    const size_t bytes = size_t(key.width) * size_t(key.height) * 4;
    // The entry reference survives evictions: this entry has no texture yet, so it is not chosen,
    // and erasing others leaves it in place.
    if (!MakeRoom(bytes)) return {};
    entry.copy = make();
    if (entry.copy.texture) {
        entry.bytes = bytes;
        _bytes += bytes;
    }
    return entry.copy;
}

bool ScaledCopyCache::MakeRoom(size_t bytes) {
    // Checked first, so a copy that can never fit does not empty the cache in vain.
    if (bytes > _byteBudget) return false;
    while (_bytes + bytes > _byteBudget) {
        // Copies drawn in this frame stay: releasing one only to make it again next frame gains nothing.
        auto oldest = _entries.end();
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if (it->second.copy.texture && it->second.lastFrame < _frame &&
                (oldest == _entries.end() || it->second.lastFrame < oldest->second.lastFrame))
                oldest = it;
        }
        if (oldest == _entries.end()) return false;
        Release(oldest);
    }
    return true;
}

void ScaledCopyCache::Release(Map::iterator it) {
    if (it->second.copy.texture) SDL_DestroyTexture(it->second.copy.texture);
    _bytes -= it->second.bytes;
    _entries.erase(it);
}

void ScaledCopyCache::EndFrame() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        const int64_t unused = _frame - it->second.lastFrame;
        auto next = std::next(it);
        // A copy last used in frame 10 goes at the end of frame 40. A size without one, last asked
        // for in frame 10, survives that frame's end so frame 11 can match it, and goes at the end
        // of frame 11.
        if (it->second.copy.texture ? unused >= KEEP_UNUSED_FRAMES : unused > 0) Release(it);
        it = next;
    }
    ++_frame;
}

void ScaledCopyCache::DropTexture(uint64_t textureId) {
    for (auto it = _entries.begin(); it != _entries.end();) {
        auto next = std::next(it);
        if (it->first.textureId == textureId) Release(it);
        it = next;
    }
}

// Has to run while the SDL renderer lives, since destroying that frees its textures as well.
void ScaledCopyCache::Clear() {
    while (!_entries.empty()) Release(_entries.begin());
}

void ScaledCopyCache::SetByteBudget(size_t bytes) {
    _byteBudget = bytes;
    // Being over budget means some entry holds bytes, so the search finds a copy. Unlike MakeRoom,
    // this also evicts copies used in the current frame.
    while (_bytes > _byteBudget) {
        auto oldest = std::min_element(_entries.begin(), _entries.end(), [](const auto& a, const auto& b) {
            // Entries without a copy hold no bytes and sort last.
            if (!a.second.copy.texture || !b.second.copy.texture) return a.second.copy.texture != nullptr;
            return a.second.lastFrame < b.second.lastFrame;
        });
        Release(oldest);
    }
}

size_t ScaledCopyCache::CopyCount() const {
    return size_t(std::count_if(_entries.begin(), _entries.end(),
                                [](const auto& e) { return e.second.copy.texture != nullptr; }));
}

}  // namespace Engine
