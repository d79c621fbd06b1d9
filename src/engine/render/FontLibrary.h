#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Texture;

enum class FontStyle { Normal, Bold };

struct FontMetrics {
    int height = 0;    // ascent plus descent
    int lineSkip = 0;  // distance between baselines
};

// The label font at every pixel size, opened on first use. Main thread only.
class FontLibrary {
public:
    static FontLibrary& Instance();

    // Folders searched in order for the font files; empty (the default) means the packed assets'
    // Fonts folder, then the system copy. Fonts already opened are closed.
    void SetSearchDirectories(std::vector<std::string> directories);
    [[nodiscard]] bool IsAvailable();

    int MeasureWidth(std::string_view utf8, FontStyle style, int pixelSize);
    // The font has a glyph for the code point; true without a font, as nothing can be judged then.
    bool CanDraw(char32_t code);
    FontMetrics Metrics(FontStyle style, int pixelSize);
    // White glyphs on transparent; the caller tints them. Empty text or a missing font gives none.
    std::shared_ptr<Texture> Rasterize(std::string_view utf8, FontStyle style, int pixelSize);

    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

private:
    FontLibrary();
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
