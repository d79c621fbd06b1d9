#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/core/Log.h"
#include "engine/render/ScaledCopyCache.h"

namespace Engine {
namespace {

// An unrotated quad of one colour, as most UI quads are.
struct AxisQuad {
    SDL_Rect destination;
    SDL_Rect source;
    SDL_Color color;
};

// Recognises such a quad so it can be filled or copied with texel-exact source bounds (SDL's own conversion of
// geometry truncates, so 8/12 * 12 would start at texel 7).
std::optional<AxisQuad> AsAxisQuad(const RenderVertex* v, int vertexCount, int indexCount, int textureW, int textureH) {
    if (vertexCount != 4 || indexCount != 6) return std::nullopt;
    float x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, v[i].x);
        x1 = std::max(x1, v[i].x);
        y0 = std::min(y0, v[i].y);
        y1 = std::max(y1, v[i].y);
    }
    float u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    for (int i = 0; i < 4; ++i) {
        const RenderVertex& p = v[i];
        bool left = p.x == x0, right = p.x == x1, top = p.y == y0, bottom = p.y == y1;
        if (!(left || right) || !(top || bottom) || (left && right) || (top && bottom)) return std::nullopt;
        if (p.r != v[0].r || p.g != v[0].g || p.b != v[0].b || p.a != v[0].a) return std::nullopt;
        (left ? u0 : u1) = p.u;
        (top ? v0 : v1) = p.v;
    }
    for (int i = 0; i < 4; ++i) {
        const RenderVertex& p = v[i];
        if (p.u != (p.x == x0 ? u0 : u1) || p.v != (p.y == y0 ? v0 : v1)) return std::nullopt;
    }
    if (u1 <= u0 || v1 <= v0) return std::nullopt;
    int sx0 = int(std::lround(u0 * float(textureW)));
    int sx1 = int(std::lround(u1 * float(textureW)));
    int sy0 = int(std::lround(v0 * float(textureH)));
    int sy1 = int(std::lround(v1 * float(textureH)));
    if (sx1 <= sx0 || sy1 <= sy0) return std::nullopt;
    // Edges snap to whole pixels, so quads that share an edge (nine-slice parts) leave no seam; a whole
    // number of pixels (a glyph bitmap) keeps its exact size so it is never stretched by one.
    auto snap = [](float from, float to) {
        int start = int(std::lround(from));
        float size = to - from;
        int length = std::fabs(size - std::round(size)) < 0.01f ? int(std::lround(size)) : int(std::lround(to)) - start;
        return std::pair{start, length};
    };
    auto [dx, dw] = snap(x0, x1);
    auto [dy, dh] = snap(y0, y1);
    return AxisQuad{{dx, dy, dw, dh}, {sx0, sy0, sx1 - sx0, sy1 - sy0}, {v[0].r, v[0].g, v[0].b, v[0].a}};
}

// SDL's software rasteriser crashes when a textured triangle's area times its texel coordinates overflows 32 bits.
constexpr double SAFE_AREA_TEXELS = double(1 << 27);
// At most 2^14 pieces per triangle: enough for a whole 8192-pixel window of a large texture, and a
// triangle of absurd size (a broken nine-slice border) costs a bounded moment, not minutes per frame.
constexpr int MAX_SPLIT_DEPTH = 14;

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    auto mix = [](Uint8 x, Uint8 y) { return Uint8((int(x) + int(y) + 1) / 2); };
    return SDL_Vertex{
        {(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f},
        {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), mix(a.color.a, b.color.a)},
        {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f}};
}

// Halves the triangle across its longest edge until it is far inside that range; drops pieces off the screen.
void AppendSafeTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float textureW, float textureH,
                        PixelSize screen, int depth, std::vector<SDL_Vertex>& out) {
    const float minX = std::min({a.position.x, b.position.x, c.position.x});
    const float maxX = std::max({a.position.x, b.position.x, c.position.x});
    const float minY = std::min({a.position.y, b.position.y, c.position.y});
    const float maxY = std::max({a.position.y, b.position.y, c.position.y});
    if (maxX < 0.0f || maxY < 0.0f || minX > float(screen.width) || minY > float(screen.height)) return;
    const double area = std::fabs(double(b.position.x - a.position.x) * double(c.position.y - a.position.y) -
                                  double(c.position.x - a.position.x) * double(b.position.y - a.position.y));
    double texel = 1.0;
    for (const SDL_Vertex* p : {&a, &b, &c}) {
        texel = std::max(
            {texel, std::fabs(double(p->tex_coord.x) * textureW), std::fabs(double(p->tex_coord.y) * textureH)});
    }
    if (area * texel <= SAFE_AREA_TEXELS) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    if (depth >= MAX_SPLIT_DEPTH) return;
    auto length = [](const SDL_Vertex& p, const SDL_Vertex& q) {
        const float dx = p.position.x - q.position.x, dy = p.position.y - q.position.y;
        return dx * dx + dy * dy;
    };
    const float ab = length(a, b), bc = length(b, c), ca = length(c, a);
    // Rotated so the longest edge runs from `p` to `q`, with `r` opposite it.
    const SDL_Vertex& p = ab >= bc && ab >= ca ? a : (bc >= ca ? b : c);
    const SDL_Vertex& q = ab >= bc && ab >= ca ? b : (bc >= ca ? c : a);
    const SDL_Vertex& r = ab >= bc && ab >= ca ? c : (bc >= ca ? a : b);
    const SDL_Vertex m = Midpoint(p, q);
    AppendSafeTriangle(p, m, r, textureW, textureH, screen, depth + 1, out);
    AppendSafeTriangle(m, q, r, textureW, textureH, screen, depth + 1, out);
}

// The software blitters have fast paths for this format only; copies between other formats take the slow,
// per-pixel generic path.
constexpr Uint32 FAST_PIXEL_FORMAT = SDL_PIXELFORMAT_ARGB8888;
// Room for a few full-screen pictures at 1080p besides the many small tiles and panel parts.
constexpr size_t SCALED_COPY_BUDGET = size_t(48) << 20;

struct CachedTexture {
    std::weak_ptr<const Texture> source;
    uint64_t id = 0;
    SDL_Texture* texture = nullptr;
    // Every texel fully covers: drawn at full alpha it replaces what is below and need not blend.
    bool opaque = false;
};

// Whether every pixel of rows of 32-bit pixels has full alpha; `alphaByte` is where alpha sits in a pixel.
bool IsOpaque(const uint8_t* pixels, int width, int height, int pitch, int alphaByte) {
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = pixels + size_t(y) * size_t(pitch);
        for (int x = 0; x < width; ++x)
            if (row[size_t(x) * 4 + size_t(alphaByte)] != 255) return false;
    }
    return true;
}

bool IsOpaque(const Texture& texture) {
    return IsOpaque(texture.Pixels().data(), texture.Width(), texture.Height(), texture.Width() * 4, 3);
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

std::string SdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

int DriverIndex(const char* name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, name) == 0) return i;
    }
    return -1;
}

std::string RendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "";
}

// The driver behind a GL renderer (its GL_RENDERER string); empty for one that does not draw with GL.
std::string GlDriverName(SDL_Renderer* renderer) {
    if (RendererName(renderer).rfind("opengl", 0) != 0) return {};
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int GL_RENDERER_NAME = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// The renderer for a window as `kind` asks, logged once.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window, RendererKind kind, bool vsync) {
    SDL_Renderer* renderer = nullptr;
    std::string why;
    if (kind == RendererKind::Automatic && !HasGpuDevice()) {
        why = " (no GPU device)";
    } else if (kind != RendererKind::Software) {
        Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
        if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
        renderer = SDL_CreateRenderer(window, kind == RendererKind::Gl ? DriverIndex("opengl") : -1, flags);
        const std::string driver = renderer ? GlDriverName(renderer) : "";
        if (renderer && kind == RendererKind::Automatic && IsSoftwareRasterizer(driver)) {
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
            why = " (GL would be drawn by " + driver + " on the processor)";
        } else if (renderer) {
            Log::Info("Renderer: " + RendererName(renderer) + (driver.empty() ? "" : " on " + driver));
            return renderer;
        } else {
            why = " (" + SdlError("no accelerated renderer") + ")";
        }
    } else {
        why = " (asked for)";
    }
    // Otherwise SDL would keep the window's pixels in a GL texture: the emulated GPU again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer = SDL_CreateRenderer(window, DriverIndex("software"), SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (renderer) Log::Info("Renderer: software" + why);
    return renderer;
}

}  // namespace

struct SdlRenderer::Impl {
    bool headless = false;
    bool fullscreen = false;
    bool ownsVideo = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;  // headless target
    SDL_Texture* frame = nullptr;    // windowed: everything is drawn here, so read-back works after present
    PixelSize frameSize;
    std::unordered_map<const Texture*, CachedTexture> textures;
    bool fastPaths = true;
    Uint32 pixelFormat = FAST_PIXEL_FORMAT;
    // Only for the software rasteriser: a GPU scales for free, and its filtering differs from the blitters'.
    bool cacheScaledCopies = true;
    ScaledCopyCache scaledCopies{SCALED_COPY_BUDGET};
    std::optional<SDL_Rect> clip;
    // The frame's clear waits for the first draw, which may cover the whole screen with an opaque picture.
    std::optional<SDL_Color> pendingClear;
    std::vector<SDL_Vertex> vertexScratch;
    std::vector<SDL_Vertex> splitScratch;
    std::vector<uint8_t> convertScratch;
    bool frameLost = false;

    ~Impl() {
        if (window) SDL_DelEventWatch(&Impl::WatchWindow, this);
        DropTextures();
        if (frame) SDL_DestroyTexture(frame);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        if (window) SDL_DestroyWindow(window);
        if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Called from SDL's event pump (on this thread): notes when the window's shown pixels are gone.
    static int SDLCALL WatchWindow(void* data, SDL_Event* event) {
        auto* impl = static_cast<Impl*>(data);
        if (event->type != SDL_WINDOWEVENT || event->window.windowID != SDL_GetWindowID(impl->window)) return 0;
        switch (event->window.event) {
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                impl->frameLost = true;
                break;
            default:
                break;
        }
        return 0;
    }

    void DropTextures() {
        scaledCopies.Clear();
        for (auto& [key, entry] : textures) SDL_DestroyTexture(entry.texture);
        textures.clear();
    }

    void Release(const CachedTexture& entry) {
        scaledCopies.DropTexture(entry.id);
        SDL_DestroyTexture(entry.texture);
    }

    bool CreateHeadless(int width, int height) {
        DropTextures();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        renderer = nullptr;
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, pixelFormat);
        if (!surface) {
            Log::Error(SdlError("Headless screen could not be created"));
            return false;
        }
        renderer = SDL_CreateSoftwareRenderer(surface);
        if (!renderer) {
            Log::Error(SdlError("Software renderer could not be created"));
            return false;
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        return true;
    }

    PixelSize OutputSize() const {
        if (headless) return surface ? PixelSize{surface->w, surface->h} : PixelSize{};
        // The window's pixels, not the renderer's: while the frame texture is the target, the software
        // renderer would report the texture's old size after a resize.
        int w = 0;
        int h = 0;
        SDL_GetWindowSizeInPixels(window, &w, &h);
        return {w, h};
    }

    void EnsureFrameTexture() {
        if (headless) return;
        PixelSize size = OutputSize();
        // A minimised window has no pixels; the old frame texture serves until it comes back.
        if ((frame && size == frameSize) || size.width <= 0 || size.height <= 0) return;
        SDL_SetRenderTarget(renderer, nullptr);
        if (frame) SDL_DestroyTexture(frame);
        frame = SDL_CreateTexture(renderer, pixelFormat, SDL_TEXTUREACCESS_TARGET, size.width, size.height);
        frameSize = size;
        if (!frame) {
            Log::Error(SdlError("Frame texture could not be created"));
            return;
        }
        // The frame replaces the window's pixels; blending the opaque frame over them would only cost time.
        SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
        SDL_SetRenderTarget(renderer, frame);
    }

    // A static texture in the blitters' format with the pixels of `area` of the picture.
    SDL_Texture* CreateTexture(const Texture& texture, const SDL_Rect& area) {
        SDL_Texture* created = SDL_CreateTexture(renderer, pixelFormat, SDL_TEXTUREACCESS_STATIC, area.w, area.h);
        if (!created) {
            Log::Error(SdlError("Texture upload failed"));
            return nullptr;
        }
        convertScratch.resize(size_t(area.w) * size_t(area.h) * 4);
        const int pitch = texture.Width() * 4;
        const uint8_t* start = texture.Pixels().data() + size_t(area.y) * size_t(pitch) + size_t(area.x) * 4;
        SDL_ConvertPixels(area.w, area.h, SDL_PIXELFORMAT_RGBA32, start, pitch, pixelFormat, convertScratch.data(),
                          area.w * 4);
        SDL_UpdateTexture(created, nullptr, convertScratch.data(), area.w * 4);
        SDL_SetTextureBlendMode(created, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(created, SDL_ScaleModeLinear);
        return created;
    }

    const CachedTexture* Upload(const std::shared_ptr<const Texture>& texture) {
        auto it = textures.find(texture.get());
        if (it != textures.end()) {
            // A dead entry at the same address belongs to an earlier texture.
            if (it->second.source.lock() == texture) return &it->second;
            Release(it->second);
            textures.erase(it);
        }
        SDL_Texture* uploaded = CreateTexture(*texture, SDL_Rect{0, 0, texture->Width(), texture->Height()});
        if (!uploaded) return nullptr;
        const bool opaque = fastPaths && IsOpaque(*texture);
        return &textures.emplace(texture.get(), CachedTexture{texture, texture->Id(), uploaded, opaque}).first->second;
    }

    // The rectangle scaled the way the blitters scale it while drawing (cut out, then filtered), made once.
    ScaledCopy MakeScaledCopy(const Texture& texture, const SDL_Rect& source, int width, int height) {
        SDL_Surface* cut = SDL_CreateRGBSurfaceWithFormat(0, source.w, source.h, 32, pixelFormat);
        SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, pixelFormat);
        ScaledCopy copy;
        if (cut && scaled) {
            const int pitch = texture.Width() * 4;
            const uint8_t* start = texture.Pixels().data() + size_t(source.y) * size_t(pitch) + size_t(source.x) * 4;
            SDL_ConvertPixels(source.w, source.h, SDL_PIXELFORMAT_RGBA32, start, pitch, pixelFormat, cut->pixels,
                              cut->pitch);
            if (SDL_SoftStretchLinear(cut, nullptr, scaled, nullptr) == 0) {
                copy.texture = SDL_CreateTexture(renderer, pixelFormat, SDL_TEXTUREACCESS_STATIC, width, height);
                if (copy.texture) {
                    SDL_UpdateTexture(copy.texture, nullptr, scaled->pixels, scaled->pitch);
                    SDL_SetTextureScaleMode(copy.texture, SDL_ScaleModeLinear);
                    // ARGB8888 is a native-endian word with alpha in its top byte.
                    constexpr int alphaByte = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 3 : 0;
                    copy.opaque =
                        IsOpaque(static_cast<const uint8_t*>(scaled->pixels), width, height, scaled->pitch, alphaByte);
                }
            }
        }
        if (cut) SDL_FreeSurface(cut);
        if (scaled) SDL_FreeSurface(scaled);
        return copy;
    }

    // Clears now unless the first draw is about to paint over every pixel anyway.
    void ClearUnlessCovered(bool covers) {
        if (!pendingClear) return;
        if (!covers) {
            // A clear ignores the clip rectangle.
            SDL_SetRenderDrawColor(renderer, pendingClear->r, pendingClear->g, pendingClear->b, 255);
            SDL_RenderClear(renderer);
        }
        pendingClear.reset();
    }

    PixelSize DrawSize() const { return headless ? OutputSize() : frameSize; }

    bool CoversScreen(const SDL_Rect& destination) const {
        PixelSize size = DrawSize();
        SDL_Rect screen{0, 0, size.width, size.height};
        return Contains(destination, screen) && (!clip || Contains(*clip, screen));
    }

    void CopyQuad(const CachedTexture& entry, const Texture& texture, const AxisQuad& quad) {
        SDL_Texture* drawn = entry.texture;
        const SDL_Rect* source = &quad.source;
        bool opaque = entry.opaque;
        const bool scaled = quad.source.w != quad.destination.w || quad.source.h != quad.destination.h;
        // A scaled draw cut by the clip rectangle samples differently from a cut of the scaled copy.
        if (scaled && cacheScaledCopies && (!clip || Contains(*clip, quad.destination))) {
            const ScaledCopyKey key{entry.id,      quad.source.x,      quad.source.y,     quad.source.w,
                                    quad.source.h, quad.destination.w, quad.destination.h};
            const ScaledCopy copy = scaledCopies.Find(
                key, [&] { return MakeScaledCopy(texture, quad.source, quad.destination.w, quad.destination.h); });
            if (copy.texture) {
                drawn = copy.texture;
                source = nullptr;
                opaque = opaque || copy.opaque;
            }
        }
        opaque = opaque && quad.color.a == 255;
        ClearUnlessCovered(opaque && CoversScreen(quad.destination));
        SDL_SetTextureColorMod(drawn, quad.color.r, quad.color.g, quad.color.b);
        SDL_SetTextureAlphaMod(drawn, quad.color.a);
        SDL_SetTextureBlendMode(drawn, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(renderer, drawn, source, &quad.destination);
    }

    void SweepDeadTextures() {
        for (auto it = textures.begin(); it != textures.end();) {
            if (it->second.source.expired()) {
                Release(it->second);
                it = textures.erase(it);
            } else {
                ++it;
            }
        }
    }
};

SdlRenderer::SdlRenderer() : _impl(std::make_unique<Impl>()) {}
SdlRenderer::~SdlRenderer() = default;

std::unique_ptr<SdlRenderer> SdlRenderer::Create(const SdlRendererOptions& options) {
    std::unique_ptr<SdlRenderer> result(new SdlRenderer());
    Impl& impl = *result->_impl;
    impl.headless = options.headless;
    impl.fastPaths = options.fastPaths;
    impl.pixelFormat = options.fastPaths ? FAST_PIXEL_FORMAT : Uint32(SDL_PIXELFORMAT_RGBA32);
    impl.cacheScaledCopies = options.fastPaths;
    if (options.headless) {
        if (!impl.CreateHeadless(options.width, options.height)) return nullptr;
        return result;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(SdlError("Video could not be started"));
        return nullptr;
    }
    impl.ownsVideo = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    impl.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                   options.height, flags);
    if (!impl.window) {
        Log::Error(SdlError("Window could not be opened"));
        return nullptr;
    }
    impl.fullscreen = options.fullscreen;
    SDL_AddEventWatch(&Impl::WatchWindow, &impl);
    impl.renderer = CreateWindowRenderer(impl.window, options.renderer, options.vsync);
    if (!impl.renderer) {
        Log::Error(SdlError("Renderer could not be created"));
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(impl.renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    impl.cacheScaledCopies =
        options.fastPaths && SDL_GetRendererInfo(impl.renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    impl.EnsureFrameTexture();
    return result;
}

PixelSize SdlRenderer::OutputSize() const { return _impl->OutputSize(); }

bool SdlRenderer::IsHeadless() const { return _impl->headless; }

void SdlRenderer::BeginFrame(uint8_t r, uint8_t g, uint8_t b) {
    _impl->EnsureFrameTexture();
    SDL_RenderSetClipRect(_impl->renderer, nullptr);
    _impl->clip.reset();
    _impl->pendingClear = SDL_Color{r, g, b, 255};
}

void SdlRenderer::SetClip(const std::optional<PixelRect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(_impl->renderer, nullptr);
        _impl->clip.reset();
        return;
    }
    // SDL treats an empty clip rectangle as "no clipping", so an empty one is narrowed off-screen instead.
    SDL_Rect rect{clip->x, clip->y, clip->width, clip->height};
    if (clip->IsEmpty()) rect = SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(_impl->renderer, &rect);
    _impl->clip = rect;
}

void SdlRenderer::DrawTriangles(const std::shared_ptr<const Texture>& texture, const RenderVertex* vertices,
                                int vertexCount, const int* indices, int indexCount) {
    Impl& impl = *_impl;
    SDL_Texture* sdlTexture = nullptr;
    if (texture) {
        const CachedTexture* entry = impl.Upload(texture);
        if (!entry) return;
        sdlTexture = entry->texture;
        if (auto quad = AsAxisQuad(vertices, vertexCount, indexCount, texture->Width(), texture->Height())) {
            if (quad->destination.w > 0 && quad->destination.h > 0) impl.CopyQuad(*entry, *texture, *quad);
            return;
        }
        impl.ClearUnlessCovered(false);
        SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
        SDL_SetTextureAlphaMod(sdlTexture, 255);
        SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
    } else if (auto quad = AsAxisQuad(vertices, vertexCount, indexCount, 1, 1)) {
        if (quad->destination.w > 0 && quad->destination.h > 0) {
            impl.ClearUnlessCovered(false);
            SDL_SetRenderDrawColor(impl.renderer, quad->color.r, quad->color.g, quad->color.b, quad->color.a);
            SDL_RenderFillRect(impl.renderer, &quad->destination);
        }
        return;
    } else {
        impl.ClearUnlessCovered(false);
    }
    std::vector<SDL_Vertex>& out = _impl->vertexScratch;
    out.resize(size_t(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        const RenderVertex& v = vertices[i];
        out[size_t(i)] = SDL_Vertex{{v.x, v.y}, {v.r, v.g, v.b, v.a}, {v.u, v.v}};
    }
    if (!sdlTexture) {
        SDL_RenderGeometry(_impl->renderer, nullptr, out.data(), vertexCount, indices, indexCount);
        return;
    }
    std::vector<SDL_Vertex>& safe = _impl->splitScratch;
    safe.clear();
    const int cornerCount = indices ? indexCount : vertexCount;
    const PixelSize screen = impl.DrawSize();
    for (int i = 0; i + 2 < cornerCount; i += 3) {
        auto corner = [&](int k) -> const SDL_Vertex& { return out[size_t(indices ? indices[i + k] : i + k)]; };
        AppendSafeTriangle(corner(0), corner(1), corner(2), float(texture->Width()), float(texture->Height()), screen,
                           0, safe);
    }
    if (!safe.empty()) SDL_RenderGeometry(_impl->renderer, sdlTexture, safe.data(), int(safe.size()), nullptr, 0);
}

void SdlRenderer::EndFrame() {
    _impl->ClearUnlessCovered(false);
    // Every frame: a video hands over a new picture per frame, and dead uploads must not pile up.
    _impl->SweepDeadTextures();
    _impl->scaledCopies.EndFrame();
    if (_impl->headless) {
        SDL_RenderPresent(_impl->renderer);
        return;
    }
    SDL_SetRenderTarget(_impl->renderer, nullptr);
    SDL_RenderSetClipRect(_impl->renderer, nullptr);
    _impl->clip.reset();
    SDL_RenderCopy(_impl->renderer, _impl->frame, nullptr, nullptr);
    SDL_RenderPresent(_impl->renderer);
    SDL_SetRenderTarget(_impl->renderer, _impl->frame);
}

std::shared_ptr<Texture> SdlRenderer::ReadPixels(const std::optional<PixelRect>& area) {
    // The last drawn frame, even if the window was resized since.
    _impl->ClearUnlessCovered(false);
    PixelSize size = _impl->DrawSize();
    PixelRect full{0, 0, size.width, size.height};
    PixelRect rect = area ? area->Intersect(full) : full;
    if (rect.IsEmpty()) return nullptr;
    std::vector<uint8_t> pixels(size_t(rect.width) * size_t(rect.height) * 4);
    SDL_Rect sdlRect{rect.x, rect.y, rect.width, rect.height};
    SDL_RenderSetClipRect(_impl->renderer, nullptr);
    _impl->clip.reset();
    if (SDL_RenderReadPixels(_impl->renderer, &sdlRect, SDL_PIXELFORMAT_RGBA32, pixels.data(), rect.width * 4) != 0) {
        Log::Error(SdlError("Reading the screen failed"));
        return nullptr;
    }
    return std::make_shared<Texture>(rect.width, rect.height, std::move(pixels));
}

void SdlRenderer::SetWindowSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    if (_impl->headless) {
        _impl->CreateHeadless(width, height);
        return;
    }
    SDL_SetWindowSize(_impl->window, width, height);
}

void SdlRenderer::SetFullscreen(bool fullscreen) {
    if (!_impl->headless &&
        SDL_SetWindowFullscreen(_impl->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(SdlError("Fullscreen switch failed"));
        return;
    }
    _impl->fullscreen = fullscreen;
}

bool SdlRenderer::IsFullscreen() const { return _impl->fullscreen; }

size_t SdlRenderer::CachedTextureCount() const { return _impl->textures.size(); }

bool SdlRenderer::TakeFrameLost() { return std::exchange(_impl->frameLost, false); }

size_t SdlRenderer::ScaledCopyBytes() const { return _impl->scaledCopies.Bytes(); }

size_t SdlRenderer::ScaledCopyCount() const { return _impl->scaledCopies.CopyCount(); }

void SdlRenderer::SetScaledCopyBudget(size_t bytes) { _impl->scaledCopies.SetByteBudget(bytes); }

}  // namespace Engine
