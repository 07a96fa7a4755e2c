#include "desktop/painter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "desktop/blit.h"
#include "desktop/canvas_crew.h"
#include "desktop/fonts.h"
#include "desktop/sdl.h"
#include "platform/late_library.h"
#include "platform/platform.h"
#include "platform/string_table.h"

namespace desktop {
namespace {

using platform::Layer;
using platform::Picture;
using Shape = Layer::Shape;

constexpr double LONGEST_SIDE = 4096;  // pixels; every graphics card takes a texture of this size
constexpr double BLUR_REACH = 2.5;     // deviations
// A wide blur is worked out on a smaller copy, in which its deviation is this many pixels.
constexpr double WORKING_BLUR = 2;
constexpr double EXPORT_HEIGHT = 1080;

Vec2 PixelsFor(Vec2 size, double scale) {
  const auto side = [scale](double units) { return std::clamp(std::round(units * scale), 1.0, LONGEST_SIDE); };
  return {side(size.x), side(size.y)};
}

double ScaleOf(const Transform& transform) { return std::sqrt(std::abs(transform.determinant())); }

Rect Grown(Rect rect, double margin) {
  return {rect.x - margin, rect.y - margin, rect.w + 2 * margin, rect.h + 2 * margin};
}

Rect BoundsOfPoints(const std::vector<Vec2>& points) {
  if (points.empty()) return {};
  const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
  const auto [top, bottom] = std::ranges::minmax(points, {}, &Vec2::y);
  return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

bool IsFlat(const Picture& picture) {
  if (picture.layers.size() != 1 || picture.corner != Vec2{}) return picture.layers.empty();
  const Layer& layer = picture.layers.front();
  return layer.shape == Shape::Box && layer.size == picture.size && layer.at == Vec2{} && layer.ang == 0 &&
         layer.fill.size() == 1 && layer.stroke.a == 0 && layer.round == 0 && layer.blur == 0 && layer.grain == 0;
}

Color TintOf(const Layer& layer) {
  Color tint = layer.fill.empty() ? Color{} : layer.fill.front();
  tint.a *= layer.alp;
  return tint;
}

// Lays a whole bitmap over a rectangle of the layer, on the rows given. A turned one is padded by a clear pixel first,
// unless it has been already.
void Stamp(const Bitmap& source, Rect area, const Transform& to_pixels, Color tint, Bitmap& target, PixelBox rows,
           bool padded = false) {
  if (source.empty()) return;
  const PixelBox clip = target.box().Within(rows);
  const Transform place =
      to_pixels * Stretch(padded ? Rect{1, 1, source.width() - 2.0, source.height() - 2.0} : source.rect(), area);
  if (padded || place.x_axis.y != 0) {
    const Bitmap made = padded ? Bitmap() : source.Padded();
    const Bitmap& laid = padded ? source : made;
    return Draw(laid, {laid.rect(), padded ? place : place * Transform{.origin = {-1, -1}}, tint, {}, clip}, target);
  }
  Draw(source, {source.rect(), place, tint, {}, clip}, target);
}

// Only pictures of so many pixels are painted in bands, and in a few bands a thread, as each band goes over every
// layer's outline anew. No band is thinner than a few rows.
constexpr double SMALLEST_BANDED = 512 * 512;
// The largest used picture that is kept for the next layer that uses it, in pixels: 4 MB.
constexpr double MOST_KEPT_USED = 1 << 20;
constexpr int BANDS_A_THREAD = 3;
constexpr int FEWEST_BAND_ROWS = 16;
// A banded picture's layers are made a few a thread at a time, and laid once what is made holds this many pixels or
// the layers run out, so that a picture of hundreds of small ones holds no more than this of them at once: 4 MB.
constexpr int LAYERS_MADE_A_THREAD = 2;
constexpr double MOST_MADE = 1 << 20;

double AreaOf(const Bitmap& bitmap) { return static_cast<double>(bitmap.width()) * bitmap.height(); }

Bitmap Resized(Bitmap bitmap, Vec2 pixels) {
  while (bitmap.width() > 2 * pixels.x && bitmap.height() > 2 * pixels.y) bitmap = bitmap.Halved();
  if (bitmap.size() == pixels) return bitmap;
  Bitmap resized(pixels.x, pixels.y);
  Stamp(bitmap, resized.rect(), {}, {}, resized, resized.box());
  return resized;
}

// Darkens the colour of each row, not its cover, from none at the top to `shade` at the bottom: a thing lit from above.
void Shade(Bitmap& bitmap, double shade) {
  const int last = std::max(1, bitmap.height() - 1);
  for (int y = 0; y < bitmap.height(); ++y) {
    const auto weight = static_cast<uint32_t>(std::lround(FULL_WEIGHT * (1 - shade * y / last)));
    Pixel* row = bitmap.row(y);
    for (int x = 0; x < bitmap.width(); ++x) row[x] = (row[x] & OPAQUE_BLACK) | Weighted(row[x] & 0xffffff, weight);
  }
}

// Pictures in files stand in for few stand-ins, if any, so their decoders are opened only once one is read or written.
// The system's loader holds a library once for the whole process, and so does this.
platform::LateLibrary& PictureFiles() {
  static platform::LateLibrary library("libSDL2_image-2.0.so.0");
  return library;
}

// Or else says why not, as SDL's error.
bool OpenPictureFiles() {
  if (PictureFiles().Open()) return true;
  SDL_SetError("%s", PictureFiles().error().c_str());
  return false;
}

Bitmap Load(const std::filesystem::path& file) {
  if (!OpenPictureFiles()) return {};
  return ToBitmap(Surface(PictureFiles().Find<decltype(IMG_Load)>("IMG_Load")(file.c_str())));
}

bool WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  return OpenPictureFiles() &&
         PictureFiles().Find<decltype(IMG_SavePNG)>("IMG_SavePNG")(ToSurface(bitmap).get(), file.c_str()) == 0;
}

platform::TextLayout LayOutLabel(const Layer& layer, platform::Platform& platform, Fonts& fonts) {
  const std::string& text = layer.text_is_id ? platform.strings().Get(layer.text) : layer.text;
  return LayOutText(text, {.font = {layer.font_size, layer.bold}, .wrap_width = layer.size.x}, fonts);
}

}  // namespace

Bitmap Painter::Paint(const Picture& picture, double scale, CanvasCrew* crew) {
  return PaintInto(picture, PixelsFor(picture.size, scale), crew);
}

Bitmap Painter::PaintCompact(const Picture& picture, double scale, CanvasCrew* crew) {
  const bool flat = IsFlat(picture) && FindFile(picture.res).empty();
  return flat ? PaintInto(picture, {1, 1}) : Paint(picture, scale, crew);
}

bool Painter::Export(std::string_view res, const std::filesystem::path& file) {
  const std::filesystem::path source = FindFile(res);
  Bitmap bitmap = source.empty() ? Bitmap() : Load(source);
  if (const Picture* picture = platform_.pictures().Find(res); bitmap.empty() && picture && picture->size.y > 0) {
    platform_.pictures().Ready(*picture);
    bitmap = PaintInto(*picture, PixelsFor(picture->size, EXPORT_HEIGHT / picture->size.y));
  }
  return !bitmap.empty() && WritePng(bitmap, file);
}

std::filesystem::path Painter::FindFile(std::string_view res) const {
  // The shared art's paths are written without "assets/".
  const std::string path = std::string(res.starts_with("art/") ? "assets/" : "").append(res);
  for (const char* extension : {".png", ".jpg"}) {
    if (auto file = platform_.FindAsset(path + extension); !file.empty()) return file;
  }
  return {};
}

Bitmap Painter::PaintInto(const Picture& picture, Vec2 pixels, CanvasCrew* crew) {
  if (const auto file = FindFile(picture.res); !file.empty()) {
    if (Bitmap loaded = Load(file); !loaded.empty()) return Resized(std::move(loaded), pixels);
    Report("cannot read " + file.string() + ": " + SDL_GetError());
  }

  Bitmap bitmap(pixels.x, pixels.y);
  if (picture.size.x <= 0 || picture.size.y <= 0) return bitmap;
  const Transform to_pixels = Stretch(Rect::Around({}, picture.size), bitmap.rect());
  unfinished_.push_back(&picture);
  // Making a layer, which alone reads files and fonts, is done here; its rows may be laid on any thread.
  const bool banded = crew && crew->threads() > 1 && bitmap.width() * bitmap.height() >= SMALLEST_BANDED;
  if (!banded) {
    for (const Layer& layer : picture.layers) {
      const Transform place = to_pixels * Transform::Of(layer.at, layer.ang, {layer.flip ? -1.0 : 1.0, 1});
      LayLayer(layer, place, MakeLayer(layer, place, bitmap), bitmap, bitmap.box());
    }
  } else {
    // Each layer writes a pixel from what it and the layers before hold there, so the bands may be painted apart once
    // what each layer needs whole has been made.
    std::vector<Transform> places;
    for (const Layer& layer : picture.layers) {
      places.push_back(to_pixels * Transform::Of(layer.at, layer.ang, {layer.flip ? -1.0 : 1.0, 1}));
    }
    const int bands = std::max(1, std::min(crew->threads() * BANDS_A_THREAD, bitmap.height() / FEWEST_BAND_ROWS));
    const int band_rows = (bitmap.height() + bands - 1) / bands;
    const size_t count = picture.layers.size(), step = LAYERS_MADE_A_THREAD * static_cast<size_t>(crew->threads());
    // Layers laid in turn, a run at a time, leave every pixel as laying them all at once does.
    std::vector<Made> made;
    double held = 0;
    for (size_t laid = 0, made_to = 0; made_to < count;) {
      const size_t making_to = std::min(count, made_to + step);
      for (Made& one : MakeLayers(picture, places, made_to, making_to, bitmap, *crew)) {
        held += AreaOf(one.bitmap);
        for (const Line& line : one.lines) held += AreaOf(line.bitmap);
        made.push_back(std::move(one));
      }
      made_to = making_to;
      if (held < MOST_MADE && made_to < count) continue;
      crew->Share(bands, [&](int band) {
        const PixelBox rows{0, band * band_rows, bitmap.width(), std::min((band + 1) * band_rows, bitmap.height())};
        for (size_t i = laid; i < made_to; ++i) LayLayer(picture.layers[i], places[i], made[i - laid], bitmap, rows);
      });
      made.clear();
      held = 0;
      laid = made_to;
    }
  }
  unfinished_.pop_back();
  return bitmap;
}

// A picture made of many others, such as a whole scene in small, spends most of its time making them one by one. What
// reads no file and lays no text is made side by side on the crew's threads, each with a painter of its own; a large
// picture that a layer uses is made afterwards on this thread, which shares out its own rows, and so is what reads
// files or fonts.
std::vector<Painter::Made> Painter::MakeLayers(const Picture& picture, const std::vector<Transform>& places,
                                               size_t first, size_t end, const Bitmap& target, CanvasCrew& crew) {
  std::vector<Made> made(end - first);
  std::vector<size_t> apart;
  for (size_t index = first; index < end; ++index) {
    if (MakesApart(picture.layers[index], places[index])) apart.push_back(index);
  }
  std::vector<std::vector<std::string>> faults(apart.size());
  if (apart.size() > 1) {
    crew.Share(static_cast<int>(apart.size()), [&](int part) {
      Painter painter = Apart();
      painter.unfinished_ = unfinished_;  // so that a fault names the picture painted, and a loop is found
      const size_t index = apart[part];
      made[index - first] = painter.MakeLayer(picture.layers[index], places[index], target);
      faults[part] = painter.TakeFaults();
    });
  } else {
    apart.clear();
  }
  // Faults are told in the order of the layers, as when they are made one by one.
  size_t next = 0;
  for (size_t index = first; index < end; ++index) {
    if (next < apart.size() && apart[next] == index) {
      for (std::string& fault : faults[next++]) Report(std::move(fault));
    } else {
      made[index - first] = MakeLayer(picture.layers[index], places[index], target, &crew);
    }
  }
  return made;
}

bool Painter::MakesApart(const Layer& layer, const Transform& to_pixels) const {
  if (layer.shape == Shape::Label) return false;
  if (layer.shape != Shape::Use) return true;
  const Picture* used = platform_.pictures().Find(layer.text);
  if (!used) return true;  // only a fault to report
  if (!PaintsApart(*used)) return false;
  // As MakeUse paints it.
  const Vec2 size = used->corner != Vec2{} || layer.size == Vec2{} ? used->size : layer.size;
  const Vec2 pixels = PixelsFor(size, ScaleOf(to_pixels));
  return pixels.x * pixels.y < SMALLEST_BANDED;
}

Painter::Made Painter::MakeLayer(const Layer& layer, const Transform& to_pixels, const Bitmap& target,
                                 CanvasCrew* crew) {
  if (layer.blur > 0) return MakeBlurred(layer, to_pixels, target);
  if (layer.shape == Shape::Use) return MakeUse(layer, to_pixels, crew);
  if (layer.shape == Shape::Icon) return MakeIcon(layer, to_pixels);
  if (layer.shape == Shape::Label) return MakeLabel(layer, to_pixels);
  return MakeShape(layer, to_pixels);
}

void Painter::LayLayer(const Layer& layer, const Transform& to_pixels, const Made& made, Bitmap& target,
                       PixelBox rows) {
  if (layer.blur > 0) return Stamp(made.bitmap, made.area, {}, {}, target, rows);
  LayUnblurred(layer, to_pixels, made, target, rows);
}

void Painter::LayUnblurred(const Layer& layer, const Transform& to_pixels, const Made& made, Bitmap& target,
                           PixelBox rows) {
  switch (layer.shape) {
    case Shape::Icon:
      return Stamp(made.bitmap, made.area, to_pixels, TintOf(layer), target, rows);
    case Shape::Label:
      for (const Line& line : made.lines) Stamp(line.bitmap, line.area, to_pixels, line.tint, target, rows);
      return;
    case Shape::Use:
      return LayUse(layer, to_pixels, made, target, rows);
    default:
      for (const auto& [outline, brush] : made.fills) brush.Fill(outline, target, rows);
  }
}

void Painter::PaintLayer(const Layer& layer, const Transform& to_pixels, Bitmap& target) {
  Made made;
  if (layer.shape == Shape::Use) made = MakeUse(layer, to_pixels);
  if (layer.shape == Shape::Icon) made = MakeIcon(layer, to_pixels);
  if (layer.shape == Shape::Label) made = MakeLabel(layer, to_pixels);
  if (layer.shape != Shape::Use && layer.shape != Shape::Icon && layer.shape != Shape::Label) {
    made = MakeShape(layer, to_pixels);
  }
  LayUnblurred(layer, to_pixels, made, target, target.box());
}

Rect Painter::Extent(const Layer& layer) {
  switch (layer.shape) {
    case Shape::Polygon:
    case Shape::Line:
      return BoundsOfPoints(layer.points);
    case Shape::Label:
      return LayOutLabel(layer, platform_, fonts_).bounds;
    case Shape::Use:
      if (const Picture* used = platform_.pictures().Find(layer.text); used && layer.size == Vec2{}) {
        return Rect::Around({}, used->size);
      }
      [[fallthrough]];
    default:
      return Rect::Around({}, layer.size);
  }
}

Painter::Made Painter::MakeBlurred(const Layer& layer, const Transform& to_pixels, const Bitmap& target) {
  const double deviation = layer.blur * ScaleOf(to_pixels), reach = deviation * BLUR_REACH + 1;
  const PixelBox box = PixelBox::Of(Grown(BoundsOf(Grown(Extent(layer), layer.width / 2), to_pixels), reach))
                           .Within(PixelBox::Of(Grown(target.rect(), reach)));
  if (box.empty()) return {};

  const double shrink = std::max(1.0, deviation / WORKING_BLUR);
  Bitmap small(std::ceil(box.width() / shrink), std::ceil(box.height() / shrink));
  const Rect area{static_cast<double>(box.left), static_cast<double>(box.top), small.width() * shrink,
                  small.height() * shrink};
  PaintLayer(layer, Stretch(area, small.rect()) * to_pixels, small);
  small.Blur(deviation / shrink);
  return {std::move(small), area};
}

Painter::Made Painter::MakeShape(const Layer& layer, const Transform& to_pixels) {
  const bool by_points = layer.shape == Shape::Polygon || layer.shape == Shape::Line;
  const double round = std::min({layer.round, layer.size.x / 2, layer.size.y / 2});
  const Vec2 radii = layer.shape == Shape::Ellipse ? layer.size * 0.5 : Vec2{round, round};
  Made made;

  if (!layer.fill.empty() && layer.shape != Shape::Line) {
    Outline inside(to_pixels);
    if (by_points) {
      inside.AddPolygon(layer.points);
    } else {
      inside.AddRoundedBox(layer.size, radii);
    }
    Brush brush(layer.fill, layer.alp);
    brush.SetGradient(layer.gradient, Extent(layer), to_pixels);
    brush.SetGrain(*grain_, layer.grain);
    made.fills.emplace_back(std::move(inside), std::move(brush));
  }

  if (layer.stroke.a > 0 && layer.width > 0) {
    Outline rim(to_pixels);
    if (by_points) {
      rim.AddStroke(layer.points, layer.width, layer.shape == Shape::Polygon);
    } else {
      const Vec2 half{layer.width / 2, layer.width / 2};
      rim.AddRoundedBox(layer.size + half * 2, radii == Vec2{} ? radii : radii + half);
      rim.CutRoundedBox(layer.size - half * 2, radii - half);
    }
    made.fills.emplace_back(std::move(rim), Brush({&layer.stroke, 1}, layer.alp));
  }
  return made;
}

Painter::Made Painter::MakeIcon(const Layer& layer, const Transform& to_pixels) {
  Made made;
  made.bitmap = *fonts_.Pictogram(layer.text, std::min(layer.size.x, layer.size.y) * ScaleOf(to_pixels));
  if (made.bitmap.empty()) return Fault("no font has the pictogram \"" + layer.text + "\""), Made{};
  if (layer.shade > 0) Shade(made.bitmap, layer.shade);
  const double fit = std::min(layer.size.x / made.bitmap.width(), layer.size.y / made.bitmap.height());
  made.area = Rect::Around({}, made.bitmap.size() * fit);
  return made;
}

Painter::Made Painter::MakeLabel(const Layer& layer, const Transform& to_pixels) {
  const double scale = ScaleOf(to_pixels);
  Made made;
  for (const platform::TextRun& run : LayOutLabel(layer, platform_, fonts_).runs) {
    Bitmap line = fonts_.DrawText(run.text, {layer.font_size * scale, layer.bold});
    Color tint = TintOf(layer);
    if (run.color) tint = {run.color->r, run.color->g, run.color->b, tint.a};
    // Upright text is sharpest on whole pixels.
    const Vec2 corner = to_pixels.Apply(run.top_left);
    const Vec2 at = to_pixels.Unapply({std::round(corner.x), std::round(corner.y)});
    const Rect area{at.x, at.y, line.width() / scale, line.height() / scale};
    made.lines.push_back({std::move(line), area, tint});
  }
  return made;
}

Painter::Made Painter::MakeUse(const Layer& layer, const Transform& to_pixels, CanvasCrew* crew) {
  const Picture* used = platform_.pictures().Find(layer.text);
  if (!used) return Fault("there is no picture \"" + layer.text + "\""), Made{};
  if (std::ranges::count(unfinished_, used) > 0) return Fault("\"" + layer.text + "\" uses itself"), Made{};

  const Rect area = Extent(layer);
  const double scale = ScaleOf(to_pixels);
  // A large picture used whole is most of its user's painting, and has its own rows shared out as well.
  if (used->corner != Vec2{}) {
    // Its corners are stretched after it is painted, which would stretch a shade with them.
    if (layer.shade > 0) Fault("\"" + layer.text + "\" is stretched by its corners and cannot be shaded");
    return {PaintUsed(*used, PixelsFor(used->size, scale), crew), area};
  }
  Bitmap bitmap = PaintUsed(*used, PixelsFor({area.w, area.h}, scale), crew);
  if (layer.shade > 0) Shade(bitmap, layer.shade);
  // Turned, it is laid padded, which is made once here for all the rows.
  if (to_pixels.x_axis.y != 0 && !bitmap.empty()) bitmap = bitmap.Padded();
  return {std::move(bitmap), area};
}

Bitmap Painter::PaintUsed(const Picture& used, Vec2 pixels, CanvasCrew* crew) {
  if (!keeps_used_) return PaintInto(used, pixels, crew);
  if (kept_used_ && kept_used_->picture == &used && kept_used_->pixels == pixels) return kept_used_->bitmap;
  const size_t faults_before = faults_told_;
  Bitmap bitmap = PaintInto(used, pixels, crew);
  // What may be painted apart is quick to paint again on the canvas's threads; what lays text or reads a file is not.
  if (faults_told_ == faults_before && pixels.x * pixels.y <= MOST_KEPT_USED && !PaintsApart(used)) {
    kept_used_ = std::make_shared<KeptUsed>(KeptUsed{&used, pixels, bitmap});
  }
  return bitmap;
}

void Painter::KeepLastUsed(bool keep) {
  keeps_used_ = keep;
  if (!keep) kept_used_.reset();
}

void Painter::LayUse(const Layer& layer, const Transform& to_pixels, const Made& made, Bitmap& target, PixelBox rows) {
  const Picture* used = platform_.pictures().Find(layer.text);
  if (!used || made.bitmap.empty()) return;
  const Rect& area = made.area;
  const Bitmap& source = made.bitmap;
  if (used->corner == Vec2{}) {
    return Stamp(source, area, to_pixels, TintOf(layer), target, rows, to_pixels.x_axis.y != 0);
  }
  const double scale = ScaleOf(to_pixels);
  const auto from = SliceEdges(source.rect(), used->corner * scale), to = SliceEdges(area, used->corner);
  const PixelBox clip = target.box().Within(rows);
  for (int cell = 0; cell < 9; ++cell) {
    const Rect part = Slice(from, cell % 3, cell / 3);
    Draw(source, {part, to_pixels * Stretch(part, Slice(to, cell % 3, cell / 3)), TintOf(layer), {}, clip}, target);
  }
}

void Painter::Fault(const std::string& what) { Report(unfinished_.front()->res + ": " + what); }

void Painter::Report(std::string fault) {
  ++faults_told_;
  if (keeps_faults_) return kept_faults_.push_back(std::move(fault));
  platform_.ReportFault(std::move(fault));
}

bool Painter::PaintsApart(const Picture& picture) const {
  std::vector<const Picture*> seen;
  const auto apart = [&](const auto& self, const Picture& one) -> bool {
    // One that uses itself is left out with a fault, on any thread.
    if (std::ranges::count(seen, &one) > 0) return true;
    seen.push_back(&one);
    if (!FindFile(one.res).empty()) return false;
    return std::ranges::all_of(one.layers, [&](const Layer& layer) {
      if (layer.shape == Shape::Label) return false;
      const Picture* used = layer.shape == Shape::Use ? platform_.pictures().Find(layer.text) : nullptr;
      return !used || self(self, *used);
    });
  };
  return apart(apart, picture);
}

bool Painter::PaintsOpaque(const Picture& picture) const {
  if (!IsFlat(picture) || picture.layers.empty() || !FindFile(picture.res).empty()) return false;
  return TintOf(picture.layers.front()).a >= 1;
}

double Painter::PixelsOf(const Picture& picture, double scale) {
  const Vec2 pixels = PixelsFor(picture.size, scale);
  return pixels.x * pixels.y;
}

bool Painter::Banded(const Picture& picture, double scale) { return PixelsOf(picture, scale) >= SMALLEST_BANDED; }

Painter Painter::Apart() const {
  Painter apart = *this;
  apart.KeepLastUsed(false);
  apart.unfinished_.clear();
  apart.keeps_faults_ = true;
  apart.kept_faults_.clear();
  return apart;
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  if (!WritePng(bitmap, file)) ThrowSdlError("cannot write " + file.string());
}

}  // namespace desktop
