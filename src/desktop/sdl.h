#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "desktop/bitmap.h"

namespace desktop {

template <auto FREE>
struct FreeWith {
  void operator()(auto* handle) const { FREE(handle); }
};

// Owns a handle of one of the C libraries.
template <class T, auto FREE>
using Owned = std::unique_ptr<T, FreeWith<FREE>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

[[noreturn]] inline void ThrowSdlError(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

// Surfaces keep colour and alpha apart, except for those of colour glyphs.
enum class Alpha { Apart, Multiplied };

// No surface gives an empty bitmap.
Bitmap ToBitmap(const Surface& surface, Alpha alpha = Alpha::Apart);
Surface ToSurface(const Bitmap& bitmap);

}  // namespace desktop
