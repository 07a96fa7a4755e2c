#pragma once

#include <algorithm>
#include <cmath>

#include "desktop/bitmap.h"

namespace desktop {

// Where the game field lies on a canvas: as large as fits, in the middle, with black bars around it.
struct Viewport {
  Vec2 canvas_size;
  double scale = 1;  // pixels to a field unit
  Transform to_pixels;
  PixelBox box;

  static Viewport Fit(Vec2 canvas_size, double application_width) {
    // An application width is a whole number, and may be a hair more than the window's shape allows.
    const double scale = std::min(canvas_size.y / platform::FIELD_HEIGHT, canvas_size.x / (application_width - 2));
    const Vec2 middle = canvas_size * 0.5, origin = middle - platform::FIELD_CENTRE * scale;
    return {canvas_size,
            scale,
            {{scale, 0}, {0, scale}, origin},
            PixelBox::Of(Rect::Around(middle, Vec2{application_width, platform::FIELD_HEIGHT} * scale))
                .Within(PixelBox::Of(Rect::Around(middle, canvas_size)))};
  }
};

}  // namespace desktop
