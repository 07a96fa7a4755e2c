#pragma once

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

  const Image* PictureImage(const platform::Picture& picture, double scale, bool padded, double sweep);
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
};

}  // namespace desktop
