#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "desktop/bitmap.h"
#include "desktop/brush.h"
#include "platform/picture.h"

namespace platform {
class Platform;
}

namespace desktop {

class CanvasCrew;
class Fonts;

// Turns a picture into pixels: its .png or .jpg file when there is one, and otherwise the layers of its stand-in.
// A pictogram, picture or file that cannot be drawn is left out and reported as a fault.
class Painter {
 public:
  Painter(platform::Platform& platform, Fonts& fonts) : platform_(platform), fonts_(fonts) {}

  // `scale` is in pixels to a field unit. Given threads, a large picture has its bands of rows painted on them, the
  // same as on one; what reads files or fonts is made on this thread first.
  Bitmap Paint(const platform::Picture& picture, double scale, CanvasCrew* crew = nullptr);
  // The same, but a picture of one flat colour comes back as a single pixel.
  Bitmap PaintCompact(const platform::Picture& picture, double scale, CanvasCrew* crew = nullptr);
  // Writes the picture's file at its full size, or else its stand-in, as a PNG file.
  bool Export(std::string_view res, const std::filesystem::path& file);

  // Whether the picture may be painted on another thread while this one goes on: it reads no file and lays no text,
  // and neither do the pictures that it uses. Its pictograms may be, as the fonts give them to several at once.
  bool PaintsApart(const platform::Picture& picture) const;
  // Whether every pixel of the picture is known to come out opaque without painting it: a box of an opaque colour
  // over the whole of it.
  bool PaintsOpaque(const platform::Picture& picture) const;
  // How many pixels Paint gives the picture at that scale.
  static double PixelsOf(const platform::Picture& picture, double scale);
  // Whether Paint shares out the rows of the picture, at that scale, when it is given threads.
  static bool Banded(const platform::Picture& picture, double scale);
  // While on, the last picture that a layer used, when it lays text or reads a file and was painted without a fault,
  // is kept for the next layer that uses it at the same size, as each piece of a torn picture uses the whole of it.
  // Pictures must not change meanwhile; off, it is let go.
  void KeepLastUsed(bool keep);
  // A painter for another thread, for such pictures. It keeps its faults, for TakeFaults to hand over, and no used
  // picture.
  Painter Apart() const;
  std::vector<std::string> TakeFaults() { return std::exchange(kept_faults_, {}); }

 private:
  // A line of a label's text, drawn, with where it goes in the layer's own coordinates and its colour.
  struct Line {
    Bitmap bitmap;
    Rect area;
    Color tint;
  };
  // What a layer needs made whole before it is laid on its picture's rows: a blurred layer's blur, or the picture that
  // it uses or its pictogram, padded when it is turned, with the area where in the picture's pixels, or in the layer's
  // own coordinates, that goes; or a shape's outlines and how each is filled, in turn; or a label's lines.
  struct Made {
    Bitmap bitmap;
    Rect area;
    std::vector<std::pair<Outline, Brush>> fills;
    std::vector<Line> lines;
  };

  std::filesystem::path FindFile(std::string_view res) const;
  Bitmap PaintInto(const platform::Picture& picture, Vec2 pixels, CanvasCrew* crew = nullptr);
  // `to_pixels` maps the layer's own coordinates, which are centred on it. Faults are found, and files and fonts read,
  // while making, never while laying, which only writes the rows given.
  // Given threads, a picture that a layer uses is painted on them too.
  Made MakeLayer(const platform::Layer& layer, const Transform& to_pixels, const Bitmap& target,
                 CanvasCrew* crew = nullptr);
  // The layers from `first` to `end` of a picture painted in bands, at those places, sharing the making out where it
  // may be.
  std::vector<Made> MakeLayers(const platform::Picture& picture, const std::vector<Transform>& places, size_t first,
                               size_t end, const Bitmap& target, CanvasCrew& crew);
  // Whether making the layer reads no file and lays no text, and paints no picture large enough to be banded.
  bool MakesApart(const platform::Layer& layer, const Transform& to_pixels) const;
  void LayLayer(const platform::Layer& layer, const Transform& to_pixels, const Made& made, Bitmap& target,
                PixelBox rows);
  // The same but for any blur, which LayLayer lays alone.
  void LayUnblurred(const platform::Layer& layer, const Transform& to_pixels, const Made& made, Bitmap& target,
                    PixelBox rows);
  // Making and laying at once, on all rows, but for any blur.
  void PaintLayer(const platform::Layer& layer, const Transform& to_pixels, Bitmap& target);
  Made MakeBlurred(const platform::Layer& layer, const Transform& to_pixels, const Bitmap& target);
  Made MakeUse(const platform::Layer& layer, const Transform& to_pixels, CanvasCrew* crew = nullptr);
  Bitmap PaintUsed(const platform::Picture& used, Vec2 pixels, CanvasCrew* crew);
  Made MakeShape(const platform::Layer& layer, const Transform& to_pixels);
  Made MakeIcon(const platform::Layer& layer, const Transform& to_pixels);
  Made MakeLabel(const platform::Layer& layer, const Transform& to_pixels);
  void LayUse(const platform::Layer& layer, const Transform& to_pixels, const Made& made, Bitmap& target,
              PixelBox rows);
  Rect Extent(const platform::Layer& layer);
  void Fault(const std::string& what);
  void Report(std::string fault);

  platform::Platform& platform_;
  Fonts& fonts_;
  // Shared with the painters apart, as what they make keeps pointing at it after they have gone.
  std::shared_ptr<const Grain> grain_ = std::make_shared<const Grain>();
  std::vector<const platform::Picture*> unfinished_;  // outermost first
  bool keeps_faults_ = false;
  std::vector<std::string> kept_faults_;
  size_t faults_told_ = 0;
  struct KeptUsed {
    const platform::Picture* picture;
    Vec2 pixels;
    Bitmap bitmap;
  };
  bool keeps_used_ = false;
  std::shared_ptr<const KeptUsed> kept_used_;
};

// Throws std::runtime_error when the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace desktop
