/*
 * Owns an SDL surface and frees it through `SDL_FreeSurface` when the pointer goes.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace lumo {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace lumo
