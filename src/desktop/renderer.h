#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "desktop/canvas.h"
#include "desktop/image_cache.h"
#include "desktop/painter.h"
#include "desktop/viewport.h"
#include "platform/node.h"

namespace desktop {

// Draws the scene graph on a canvas.
class Renderer {
 public:
  Renderer(platform::Platform& platform, Fonts& fonts, Canvas& canvas);

  void DrawFrame(const Viewport& viewport);
  // For when the canvas has lost its images.
  void ForgetImages() { images_.Clear(); }
  Painter& painter() { return painter_; }

 private:
  // What an object inherits.
  struct Context {
    Transform to_pixels;
    Color tint;
    PixelBox clip;
    platform::Blend blend = platform::Blend::Normal;  // the object's own
  };

  void DrawTree(const platform::Node& node, Context context);
  void DrawObject(const platform::Node& node, Context context);
  void DrawPose(const platform::Node& node, Context context);
  void DrawPicture(const platform::Picture& picture, const Context& context, double sweep = 1);
  void DrawGrid(const platform::Node& node, const Context& context);
  void DrawText(const platform::TextState& text, const Context& context);
  void DrawRun(const std::string& run, const platform::Font& font, Vec2 top_left, const Context& context);
  void DrawImage(const Image& image, Rect source, const Context& context, Transform place);

  // A picture that the frame wants painted, and how.
  struct Wanted {
    ImageCache::Key key;
    const platform::Picture* picture;
    double scale;
    bool padded;
    int steps;
    bool apart = true;  // it is painted before the frame, on other threads or in shared bands; if not, where met
    std::vector<size_t> drawings = {};  // by the order in which the frame meets its pictures
    bool elsewhere = false;             // it is also drawn other than as a picture
  };

  // Whether the frame draws it only where an opaque picture drawn after it hides it whole.
  bool IsHidden(const Wanted& one) const;
  // Paints on the canvas's threads what the frame will want of the pictures that may be painted apart.
  void PaintAhead(CanvasCrew& crew, const Viewport& viewport);
  // Paints the pictures that are wanted, on the canvas's threads where there are some and the picture allows.
  void Paint(std::vector<Wanted> wanted, CanvasCrew* crew);
  // What the scene asks to have painted ahead of its showing: kept painted, and in a frame that has painted nothing,
  // what the first object that lacks anything lacks, as far as a frame's share allows.
  void PaintSoon(const Viewport& viewport);
  // In a frame that has painted nothing, what the first object that lacks anything lacks, as far as a share allows.
  void PaintSoonPart(const std::vector<platform::Obj>& objects, const Viewport& viewport);
  // Holds what the scene's second list draws as drawn a frame ago, and paints what it lacks where there is room.
  void HoldIfRoom(const Viewport& viewport);
  // In a frame that has painted nothing, a share of what the objects of that list lack, in turn, as far as the budget
  // of pictures has room for it. Whether it painted some, or could not try in this frame.
  bool PaintIfRoom(const Viewport& viewport);
  // While such an object is walked: a line of text that it lacks is collected, and one that is made is held.
  void WantTextAhead(ImageCache::Key key, const std::string& run, const platform::Font& in_pixels);
  // Holds a picture or line that an object walked for painting ahead has, as that object's list holds it.
  void KeepAhead(const ImageCache::Key& key);
  // Walks an object as it would be drawn, shown and untinted, where it stands: collecting what it lacks, or only
  // keeping what it has.
  std::vector<Wanted> WantedOf(const platform::Node& node, const Viewport& viewport, bool collect);
  // `drawing` is the picture's place in the order of the frame's pictures, when drawn as one.
  const Image* PictureImage(const platform::Picture& picture, double scale, bool padded, double sweep,
                            std::optional<size_t> drawing = {});
  Bitmap Rasterise(Painter& painter, const platform::Picture& picture, double scale, bool padded, int steps,
                   CanvasCrew* crew = nullptr) const;
  double RasterScale(const platform::Picture& picture, const Context& context);
  double SteppedScale(const Context& context) const;
  double Zoom(const Transform& to_pixels) const;

  platform::Platform& platform_;
  Fonts& fonts_;
  Canvas& canvas_;
  Painter painter_;
  ImageCache images_;
  double scale_ = 0;  // the window's scale and the gamma that the images were made for
  double gamma_ = 1;
  // The scales at which large pictures were wanted in this frame and the one before.
  using DrawnScale = std::pair<const platform::Picture*, double>;
  std::vector<DrawnScale> drawn_scales_;
  std::vector<DrawnScale> previous_scales_;
  // While PaintAhead looks for what the frame wants, nothing is drawn or painted, and this holds what is missing.
  std::optional<std::vector<Wanted>> wanted_;
  // A line of text that the frame wants made, which is made on this thread where the frame meets it.
  struct WantedText {
    ImageCache::Key key;
    std::vector<size_t> drawings;  // its places in the order of the frame's pictures and texts, as a line's shadow
    double pixels;
  };
  std::vector<WantedText> wanted_texts_;
  // Where each picture or line of text of the frame is drawn, in turn, and the opaque pictures that cover others
  // whole. What a later picture covers is not drawn, as it would change no pixel, and is painted only in part.
  std::vector<PixelBox> picture_reaches_;
  std::vector<std::pair<size_t, PixelBox>> covers_;  // after which picture, and where
  std::vector<bool> hidden_;
  std::vector<bool> painted_hidden_;  // of those hidden, the ones that are painted or made where met though not drawn
  size_t pictures_met_ = 0;
  bool screen_covered_ = false;  // in the frame before, an opaque picture hid the whole screen
  bool hiding_cover_ = false;    // such a picture hides others in this frame
  bool lacking_ = false;         // a walk without collecting met a picture that is not painted
  double covered_clock_ = -1e9;  // the scene's clock when such a picture last hid others in a frame
  int scene_clears_ = 0;         // the scene's count of clears in the frame before, which tells a new level
  bool painted_much_ = false;    // since the allocator last gave memory back
  bool painted_ = false;         // in this frame
  // In this frame, under a black as large as the screen: more of what it hides, or of the room that comes next, is
  // left than the frames that lift it would take.
  bool more_under_cover_ = false;
  // While WantedOf walks an object: the object, which counts as shown, and whether what it lacks is collected.
  const platform::Node* shown_anyway_ = nullptr;
  bool collecting_ = true;
  // While it walks an object of the list painted ahead if there is room; and the lines of text that it lacks.
  bool if_room_ = false;
  struct AheadText {
    ImageCache::Key key;
    double pixels;
  };
  std::vector<AheadText> ahead_texts_;
  // That list as last walked, what it held then and has painted since, and the frame in which it is walked again.
  std::vector<platform::Obj> listed_if_room_;
  std::vector<ImageCache::Key> held_if_room_;
  uint64_t next_walk_if_room_ = 0;
  uint64_t frames_ = 0;
};

}  // namespace desktop
