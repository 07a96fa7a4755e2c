/*
 * Converts between SDL surfaces and bitmaps of 32-bit ARGB pixels, whose colour is multiplied by
 * alpha: the way in multiplies where needed, the way out divides.
 */
#include "desktop/sdl.h"

namespace desktop {

Bitmap ToBitmap(const Surface& surface, Alpha alpha) {
  if (!surface) return {};
  const Surface converted(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  // A failed conversion gives an empty bitmap too, whereas ToSurface throws.
  if (!converted) return {};
  Bitmap bitmap(converted->w, converted->h);
  // Multiplying a second time would darken translucent pixels.
  const auto copy = alpha == Alpha::Apart ? SDL_PremultiplyAlpha : SDL_ConvertPixels;
  copy(converted->w, converted->h, SDL_PIXELFORMAT_ARGB8888, converted->pixels, converted->pitch,
       SDL_PIXELFORMAT_ARGB8888, bitmap.row(0), bitmap.width() * sizeof(Pixel));
  return bitmap;
}

Surface ToSurface(const Bitmap& bitmap) {
  Surface surface(SDL_CreateRGBSurfaceWithFormat(0, bitmap.width(), bitmap.height(), 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) ThrowSdlError("cannot make an image");
  for (int y = 0; y < bitmap.height(); ++y) {
    // The pitch counts bytes and may exceed the row's pixels.
    auto* out = reinterpret_cast<Pixel*>(static_cast<char*>(surface->pixels) + y * surface->pitch);
    std::transform(bitmap.row(y), bitmap.row(y) + bitmap.width(), out, [](Pixel pixel) {
      const uint32_t alpha = pixel >> 24;
      // Zero would divide by zero below.
      if (alpha == 0 || alpha == 255) return pixel;
      // At alpha 128, 64 becomes 127; the cap keeps a channel above its alpha from spilling into
      // the next.
      const auto channel = [&](int shift) { return std::min(255u, (pixel >> shift & 255) * 255 / alpha) << shift; };
      return alpha << 24 | channel(16) | channel(8) | channel(0);
    });
  }
  return surface;
}

}  // namespace desktop
