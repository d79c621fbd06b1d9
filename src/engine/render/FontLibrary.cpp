/*
 * Opens the label font through SDL_ttf for each style and pixel size, then measures text, reports
 * line metrics and rasterizes strings into textures with it. The public queries all go through
 * Impl::Get, which starts SDL_ttf on first need and caches the outcome. Changing the search
 * folders closes everything, so the next query starts afresh. Without a font the queries still
 * answer, with zero width, metrics equal to the pixel size, or no texture.
 */
#include "engine/render/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/assets/Texture.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr const char* SYSTEM_FONT_DIR = "/usr/share/fonts/truetype/andika";

}  // namespace

struct FontLibrary::Impl {
    // Empty: the Fonts folder of the packed assets (wherever --assets put them), then the system copy.
    std::vector<std::string> directories;
    // A null value records a failed open, so the same style and size does not search the disk
    // again for every text.
    std::map<std::pair<FontStyle, int>, TTF_Font*> fonts;
    bool initialised = false;
    bool reportedMissing = false;

    ~Impl() { Close(); }

    // Fonts have to be closed before TTF_Quit, and the flag pairs that call with a successful
    // TTF_Init. Get can start the library again afterwards.
    void Close() {
        for (auto& [key, font] : fonts) {
            if (font) TTF_CloseFont(font);
        }
        fonts.clear();
        if (initialised) TTF_Quit();
        initialised = false;
    }

    std::string FindFile(FontStyle style) const {
        const char* name = style == FontStyle::Bold ? "Andika-Bold.ttf" : "Andika-Regular.ttf";
        std::vector<std::string> search = directories;
        if (search.empty()) search = {(Assets::Main().Root() / "Fonts").string(), SYSTEM_FONT_DIR};
        for (const std::string& dir : search) {
            std::filesystem::path path = std::filesystem::path(dir) / name;
            // With an error code, a folder that cannot be examined counts as a miss instead of
            // throwing.
            std::error_code ec;
            if (std::filesystem::exists(path, ec)) return path.string();
        }
        return {};
    }

    TTF_Font* Get(FontStyle style, int pixelSize) {
        auto key = std::make_pair(style, pixelSize);
        if (auto it = fonts.find(key); it != fonts.end()) return it->second;
        if (!initialised) {
            if (TTF_Init() != 0) {
                Log::Error(std::string("Font system failed to start: ") + TTF_GetError());
                return fonts[key] = nullptr;
            }
            initialised = true;
        }
        std::string file = FindFile(style);
        TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelSize);
        // Other styles and sizes still try to open their file, but the message appears once until
        // the folders change.
        if (!font && !reportedMissing) {
            reportedMissing = true;
            Log::Error("Label font Andika not found; texts stay empty");
        }
        return fonts[key] = font;
    }
};

FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() : _impl(std::make_unique<Impl>()) {}
FontLibrary::~FontLibrary() = default;

void FontLibrary::SetSearchDirectories(std::vector<std::string> directories) {
    _impl->Close();
    _impl->directories = std::move(directories);
    _impl->reportedMissing = false;
}

bool FontLibrary::IsAvailable() { return _impl->Get(FontStyle::Normal, 16) != nullptr; }

int FontLibrary::MeasureWidth(std::string_view utf8, FontStyle style, int pixelSize) {
    TTF_Font* font = _impl->Get(style, pixelSize);
    if (!font || utf8.empty()) return 0;
    int w = 0;
    int h = 0;
    // SDL_ttf reads up to a terminating zero, which a string_view does not guarantee, hence the
    // copy.
    std::string text(utf8);
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

bool FontLibrary::CanDraw(char32_t code) {
    TTF_Font* font = _impl->Get(FontStyle::Normal, 32);
    return !font || TTF_GlyphIsProvided32(font, static_cast<Uint32>(code)) != 0;
}

FontMetrics FontLibrary::Metrics(FontStyle style, int pixelSize) {
    TTF_Font* font = _impl->Get(style, pixelSize);
    if (!font) return {pixelSize, pixelSize};
    return {TTF_FontHeight(font), TTF_FontLineSkip(font)};
}

std::shared_ptr<Texture> FontLibrary::Rasterize(std::string_view utf8, FontStyle style, int pixelSize) {
    TTF_Font* font = _impl->Get(style, pixelSize);
    if (!font || utf8.empty()) return nullptr;
    std::string text(utf8);
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) return nullptr;
    // RGBA32 means the byte order R, G, B, A on every platform, four bytes per pixel as the copy
    // below assumes.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(glyphs);
    if (!rgba) return nullptr;
    std::vector<uint8_t> pixels(size_t(rgba->w) * size_t(rgba->h) * 4);
    // Surface rows may be padded to a pitch above width * 4, so each row is copied separately into
    // the tightly packed buffer.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(pixels.data() + size_t(y) * size_t(rgba->w) * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch), size_t(rgba->w) * 4);
    }
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return texture;
}

}  // namespace Engine
