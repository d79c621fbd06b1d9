/*
 * Turns image files or encoded bytes into textures through SDL_image. Both loaders pass their
 * surface to one helper, which converts it to RGBA, copies it out and frees it. A failed load
 * arrives there as a null surface, so it is logged in one place and becomes a null texture.
 */
#include "engine/assets/Texture.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cassert>
#include <cstring>

namespace Engine {

namespace {

// Atomic, so textures built on different threads still get distinct ids.
std::atomic<std::uint64_t> nextTextureId{1};

// Takes ownership of the surface; converts it to tightly packed RGBA bytes.
std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name) {
    if (surface == nullptr) {
        Log::Error("Texture: cannot decode '" + name + "': " + IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the result is checked, so a failed conversion does not leak the source.
    SDL_FreeSurface(surface);
    if (rgba == nullptr) {
        Log::Error("Texture: cannot convert '" + name + "' to RGBA: " + SDL_GetError());
        return nullptr;
    }
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    // SDL may pad its rows, making pitch larger than rowBytes; copying row by row leaves the
    // padding out.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(pixels.data() + rowBytes * static_cast<std::size_t>(y),
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(rgba->pitch) * y,
                    rowBytes);
    }
    SDL_UnlockSurface(rgba);
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h, std::move(pixels), std::move(name));
    SDL_FreeSurface(rgba);
    return texture;
}

}  // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name)
    : _width(width), _height(height), _pixels(std::move(rgba)), _name(std::move(name)), _id(nextTextureId++) {
    assert(width >= 0 && height >= 0);
    assert(_pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
}

std::shared_ptr<Texture> Texture::LoadFile(const std::filesystem::path& file, std::string name) {
    return FromSurface(IMG_Load(file.c_str()), std::move(name));
}

std::shared_ptr<Texture> Texture::Decode(const void* data, std::size_t size, std::string name) {
    // The stream reads the caller's bytes in place, and the 1 below makes IMG_Load_RW close it,
    // even when decoding fails.
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
    return FromSurface(stream != nullptr ? IMG_Load_RW(stream, 1) : nullptr, std::move(name));
}

}  // namespace Engine
