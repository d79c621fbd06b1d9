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
    // Memory held: the layout and, once drawn, the bitmaps.
    size_t Bytes() const;

private:
    TextLayoutResult _layout;
    int _pixelSize;
    std::vector<std::shared_ptr<Texture>> _bitmaps;
    bool _rasterized = false;
};

// Least-recently-used store of laid-out texts, shared by all labels, bounded by entries and by bytes: a long run
// shows thousands of texts once, and their bitmaps would otherwise stay.
class TextCache {
public:
    static TextCache& Instance();

    std::shared_ptr<RenderedText> Get(const TextLayoutSettings& settings);

    void SetCapacity(size_t capacity);
    void SetByteBudget(size_t bytes);
    size_t ByteBudget() const { return _byteBudget; }
    void Clear();
    size_t Size() const { return _entries.size(); }
    // Bytes of the entries as last counted: bitmaps are made on first draw, after an entry was added, so they are
    // counted when the next new text comes in.
    size_t Bytes() const { return _bytes; }
    uint64_t Hits() const { return _hits; }
    uint64_t Misses() const { return _misses; }

private:
    struct KeyHash {
        size_t operator()(const TextLayoutSettings& s) const;
    };
    using Entry = std::pair<TextLayoutSettings, std::shared_ptr<RenderedText>>;

    void Trim();

    std::list<Entry> _entries;  // most recently used first
    std::unordered_map<TextLayoutSettings, std::list<Entry>::iterator, KeyHash> _index;
    size_t _capacity = 1024;
    size_t _byteBudget = size_t(8) << 20;
    size_t _bytes = 0;
    uint64_t _hits = 0;
    uint64_t _misses = 0;
};

}  // namespace Engine
