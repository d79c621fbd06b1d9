/*
 * Wraps a texture's pixels in a temporary SDL surface and has SDL_image encode it to disk, logging
 * whichever step fails.
 */
#include "engine/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/assets/Texture.h"
#include "engine/core/Log.h"

namespace Engine::PngFile {

// Rows are taken as tightly packed, so a width of 100 means 400 bytes from one row to the next.
// Freeing the surface leaves the borrowed pixels alone.
bool Save(const Texture& texture, const std::string& path) {
    // The surface only borrows the pixels for the write.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(texture.Pixels().data()), texture.Width(),
                                           texture.Height(), 32, texture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("Screenshot surface failed: ") + SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok) Log::Error("Could not write PNG " + path + ": " + IMG_GetError());
    return ok;
}

}  // namespace Engine::PngFile
