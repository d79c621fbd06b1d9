#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/TextLayout.h"

namespace Engine {

class Texture;

// A laid-out text whose glyph bitmaps are made on first draw (never, without a pixel renderer).
class RenderedText {
public:
    RenderedText(TextLayoutResult layout, int pixelSize) : _layout(std::move(layout)), _pixelSize(pixelSize) {}

    const TextLayoutResult& Layout() const { return _layout; }
    // One white-on-transparent bitmap per piece of the layout, same order.
    const std::vector<std::shared_ptr<Texture>>& Bitmaps();

private:
    TextLayoutResult _layout;
    int _pixelSize;
    std::vector<std::shared_ptr<Texture>> _bitmaps;
    bool _rasterized = false;
};

// Least-recently-used store of laid-out texts, shared by all labels.
class TextCache {
public:
    static TextCache& Instance();

    std::shared_ptr<RenderedText> Get(const TextLayoutSettings& settings);

    void SetCapacity(size_t capacity);
    void Clear();
    size_t Size() const { return _entries.size(); }
    uint64_t Hits() const { return _hits; }
    uint64_t Misses() const { return _misses; }

private:
    struct KeyHash {
        size_t operator()(const TextLayoutSettings& s) const;
    };
    using Entry = std::pair<TextLayoutSettings, std::shared_ptr<RenderedText>>;

    std::list<Entry> _entries;  // most recently used first
    std::unordered_map<TextLayoutSettings, std::list<Entry>::iterator, KeyHash> _index;
    size_t _capacity = 1024;
    uint64_t _hits = 0;
    uint64_t _misses = 0;
};

}  // namespace Engine
