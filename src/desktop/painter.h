#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/bitmap.h"
#include "desktop/brush.h"
#include "platform/picture.h"

namespace platform {
class Platform;
}

namespace desktop {

class Fonts;

// Turns a picture into pixels: its .png or .jpg file when there is one, and otherwise the layers of its stand-in.
// A pictogram, picture or file that cannot be drawn is left out and reported as a fault.
class Painter {
 public:
  Painter(platform::Platform& platform, Fonts& fonts) : platform_(platform), fonts_(fonts) {}

  // `scale` is in pixels to a field unit.
  Bitmap Paint(const platform::Picture& picture, double scale);
  // The same, but a picture of one flat colour comes back as a single pixel.
  Bitmap PaintCompact(const platform::Picture& picture, double scale);
  // Writes the picture's file at its full size, or else its stand-in, as a PNG file.
  bool Export(std::string_view res, const std::filesystem::path& file);

 private:
  std::filesystem::path FindFile(std::string_view res) const;
  Bitmap PaintInto(const platform::Picture& picture, Vec2 pixels);
  // `to_pixels` maps the layer's own coordinates, which are centred on it.
  void PaintLayer(const platform::Layer& layer, const Transform& to_pixels, Bitmap& target);
  void PaintBlurred(const platform::Layer& layer, const Transform& to_pixels, Bitmap& target);
  void PaintShape(const platform::Layer& layer, const Transform& to_pixels, Bitmap& target);
  void PaintIcon(const platform::Layer& layer, const Transform& to_pixels, Bitmap& target);
  void PaintLabel(const platform::Layer& layer, const Transform& to_pixels, Bitmap& target);
  void PaintUse(const platform::Layer& layer, const Transform& to_pixels, Bitmap& target);
  Rect Extent(const platform::Layer& layer);
  void Fault(const std::string& what);

  platform::Platform& platform_;
  Fonts& fonts_;
  Grain grain_;
  std::vector<const platform::Picture*> unfinished_;  // outermost first
};

// Throws std::runtime_error when the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace desktop
