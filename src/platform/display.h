#pragma once

#include <optional>

#include "platform/geometry.h"
#include "platform/settings_store.h"

namespace platform {

class Platform;

class DisplayBackend {
 public:
  virtual ~DisplayBackend() = default;
  // False when the window cannot change.
  virtual bool SetFullscreen(bool on) = 0;
};

// What a window manager draws around a window's own area, in pixels.
struct FrameExtents {
  double top = 0;
  double left = 0;
  double bottom = 0;
  double right = 0;

  friend constexpr bool operator==(FrameExtents, FrameExtents) = default;
};

// The window's own area on a screen whose usable part is `usable`: as large as the usable part holds with the frame
// around it, as wide as the field may be and no narrower than the field's smallest shape, with the frame in the
// middle. Nothing when not even a window that shows the field unscaled fits: the screen is too small for a window.
std::optional<Rect> FitWindow(Rect usable, FrameExtents frame);

// The shape of the picture and the settings that go with it. The back end reads width() and gamma() each frame.
class Display {
 public:
  explicit Display(Platform& platform) : platform_(platform) {}

  // The application width in field units, 1024 to 1366. A change is posted as Relayout.
  double width() const;
  Vec2 size() const { return {width(), FIELD_HEIGHT}; }
  // What a wide screen adds to each side of the field.
  double wide_offset() const { return (width() - FIELD_WIDTH) / 2; }
  Vec2 screen_size() const { return screen_size_; }  // the device's, in pixels

  // Both switches post ScreenModeChanged before they return. Wide screen needs a window wider than 4:3.
  bool widescreen() const { return width() > FIELD_WIDTH; }
  void SetWidescreen(bool on);
  bool fullscreen() const;
  void SetFullscreen(bool on);
  bool fullscreen_forced() const { return fullscreen_forced_; }

  double gamma() const;
  void SetGamma(double gamma);
  bool system_cursor() const;
  void SetSystemCursor(bool on);
  PerformanceMode performance_mode() const;
  void SetPerformanceMode(PerformanceMode mode);
  double frame_rate() const { return frame_rate_; }

  // For the back end, which has to outlive the platform's Close().
  void Connect(DisplayBackend& backend) { backend_ = &backend; }
  void SetScreenSize(Vec2 pixels) { screen_size_ = pixels; }
  void SetWindowSize(Vec2 pixels);
  // The screen is too small for a window.
  void ForceFullscreen() { fullscreen_forced_ = true; }
  void CountFrame(double seconds);

 private:
  Settings& settings() const;
  double WindowWidth() const;

  Platform& platform_;
  DisplayBackend* backend_ = nullptr;
  Vec2 screen_size_{FIELD_WIDTH, FIELD_HEIGHT};
  Vec2 window_size_{FIELD_WIDTH, FIELD_HEIGHT};
  bool fullscreen_forced_ = false;
  double frame_rate_ = 0;
  int counted_frames_ = 0;
  double counted_seconds_ = 0;
};

}  // namespace platform
