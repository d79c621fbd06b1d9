/*
 * Lays out label texts once and hands the same object back for equal settings. A lookup goes
 * through a hash index into a list ordered by recent use; a miss adds an entry in front and trims
 * from the back. The list and the index must change together, since the index holds iterators into
 * the list.
 */
#include "engine/render/TextCache.h"

#include <functional>

#include "engine/assets/Texture.h"
#include "engine/render/FontLibrary.h"

namespace Engine {

const std::vector<std::shared_ptr<Texture>>& RenderedText::Bitmaps() {
    // The flag marks the work as done, so a layout without pieces is not walked again.
    if (!_rasterized) {
        _rasterized = true;
        _bitmaps.reserve(_layout.pieces.size());
        for (const TextPiece& piece : _layout.pieces) {
            _bitmaps.push_back(FontLibrary::Instance().Rasterize(
                piece.text, piece.bold ? FontStyle::Bold : FontStyle::Normal, _pixelSize));
        }
    }
    return _bitmaps;
}

size_t RenderedText::Bytes() const {
    size_t bytes = sizeof(RenderedText);
    for (const TextPiece& piece : _layout.pieces) bytes += sizeof(TextPiece) + piece.text.capacity();
    for (const std::shared_ptr<Texture>& bitmap : _bitmaps) {
        // Null bitmaps keep their slot in the vector but add nothing here.
        if (bitmap) bytes += sizeof(Texture) + bitmap->Pixels().capacity();
    }
    return bytes;
}

TextCache& TextCache::Instance() {
    static TextCache cache;
    return cache;
}

size_t TextCache::KeyHash::operator()(const TextLayoutSettings& s) const {
    size_t h = std::hash<std::string>{}(s.text);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(std::hash<int>{}(s.pixelSize));
    mix(std::hash<float>{}(s.width));
    mix(std::hash<float>{}(s.height));
    mix(std::hash<float>{}(s.lineSpacing));
    // Packs the small fields into one number: alignment 2, horizontal 1, vertical 0 and bold give
    // 8 + 2 + 0 + 128 = 138.
    mix(size_t(s.alignment) * 4 + size_t(s.horizontalOverflow) * 2 + size_t(s.verticalOverflow) +
        (s.richText ? 64 : 0) + (s.bold ? 128 : 0));
    return h;
}

std::shared_ptr<RenderedText> TextCache::Get(const TextLayoutSettings& settings) {
    if (auto it = _index.find(settings); it != _index.end()) {
        ++_hits;
        // Relinks the node without copying it, so the iterator stored in the index stays valid.
        _entries.splice(_entries.begin(), _entries, it->second);
        return it->second->second;
    }
    ++_misses;
    auto rendered = std::make_shared<RenderedText>(LayoutText(settings), settings.pixelSize);
    _entries.emplace_front(settings, rendered);
    _index.emplace(settings, _entries.begin());
    Trim();
    return rendered;
}

void TextCache::Trim() {
    // Recounted on every new entry: the bitmaps of earlier ones may have been made since.
    _bytes = 0;
    for (const Entry& entry : _entries) _bytes += entry.second->Bytes() + entry.first.text.capacity();
    // The newest entry stays even if it alone exceeds the budget: its label is about to draw it.
    while (_entries.size() > 1 && (_entries.size() > _capacity || _bytes > _byteBudget)) {
        _bytes -= _entries.back().second->Bytes() + _entries.back().first.text.capacity();
        // Must come before pop_back: the key is read from the entry about to be destroyed.
        _index.erase(_entries.back().first);
        _entries.pop_back();
    }
}

void TextCache::SetCapacity(size_t capacity) {
    // Zero becomes one, matching Trim, which always leaves the newest entry.
    _capacity = capacity == 0 ? 1 : capacity;
    Trim();
}

void TextCache::SetByteBudget(size_t bytes) {
    _byteBudget = bytes;
    Trim();
}

void TextCache::Clear() {
    _index.clear();
    _entries.clear();
    _bytes = 0;
}

}  // namespace Engine
