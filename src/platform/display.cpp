/*
 * Works out the width of the picture from the window's shape and the wide-screen setting, and
 * announces changes on the message bus. The settings store holds the player's choices; the
 * window's size and the frame count are kept here.
 */
#include "platform/display.h"

#include <algorithm>
#include <cmath>

#include "platform/message_bus.h"
#include "platform/messages.h"
#include "platform/platform.h"

namespace platform {

std::optional<Rect> FitWindow(Rect usable, FrameExtents frame) {
  const double room_width = usable.w - frame.left - frame.right;
  const double room_height = usable.h - frame.top - frame.bottom;
  if (room_width < FIELD_WIDTH || room_height < FIELD_HEIGHT) return std::nullopt;
  // A usable area of 1920 by 1040 with a 30 pixel title bar leaves 1920 by 1010. The height
  // becomes 1010, the width 1010 * 1366 / 768 rounded down, 1796, and 62 pixels stay free on the
  // left.
  const double height = std::floor(std::min(room_height, room_width * FIELD_HEIGHT / FIELD_WIDTH));
  const double width = std::floor(std::min(room_width, height * WIDEST_FIELD / FIELD_HEIGHT));
  return Rect{usable.x + std::floor((room_width - width) / 2) + frame.left,
              usable.y + std::floor((room_height - height) / 2) + frame.top, width, height};
}

Settings& Display::settings() const { return platform_.settings().values(); }

double Display::WindowWidth() const {
  // Even, so that both sides gain a whole number of units.
  const double width = 2 * std::round(FIELD_HEIGHT * window_size_.x / window_size_.y / 2);
  // A window of 1280 by 800 gives 1228, which is 102 more on each side; one narrower than 4:3
  // still gets 1024.
  return std::clamp(width, FIELD_WIDTH, WIDEST_FIELD);
}

double Display::width() const { return settings().widescreen ? WindowWidth() : FIELD_WIDTH; }

void Display::SetWidescreen(bool on) {
  // Switching off always works. A refusal leaves the setting alone and is reported by the message
  // below.
  const bool possible = !on || WindowWidth() > FIELD_WIDTH;
  if (possible) {
    settings().widescreen = on;
    platform_.bus().Send(Relayout{});
  }
  platform_.bus().Send(ScreenModeChanged{.togglewidescreen = possible});
}

bool Display::fullscreen() const { return fullscreen_forced_ || settings().fullscreen; }

void Display::SetFullscreen(bool on) {
  // When full screen is forced, the back end is not asked: on succeeds and off is refused. Without
  // a back end either succeeds.
  const bool possible = fullscreen_forced_ ? on : !backend_ || backend_->SetFullscreen(on);
  if (possible) settings().fullscreen = on;
  platform_.bus().Send(ScreenModeChanged{.togglefullscreen = possible});
}

double Display::gamma() const { return settings().gamma; }
void Display::SetGamma(double gamma) { settings().gamma = std::clamp(gamma, MIN_GAMMA, MAX_GAMMA); }
bool Display::system_cursor() const { return settings().system_cursor; }
void Display::SetSystemCursor(bool on) { settings().system_cursor = on; }
PerformanceMode Display::performance_mode() const { return settings().performance_mode; }
void Display::SetPerformanceMode(PerformanceMode mode) { settings().performance_mode = mode; }

void Display::SetWindowSize(Vec2 pixels) {
  if (pixels.x <= 0 || pixels.y <= 0) return;  // minimised
  // Taken before the new size is stored, so that Relayout goes out only when the field's width
  // really changes. With wide screen off it never does.
  const double before = width();
  window_size_ = pixels;
  if (width() != before) platform_.Guarded([this] { platform_.bus().Send(Relayout{}); });
}

void Display::CountFrame(double seconds) {
  ++counted_frames_;
  counted_seconds_ += seconds;
  // The rate is an average over at least one second, and the previous one stands until then. A
  // single frame of 2 seconds gives 0.5.
  if (counted_seconds_ < 1) return;
  frame_rate_ = counted_frames_ / counted_seconds_;
  counted_frames_ = 0;
  counted_seconds_ = 0;
}

}  // namespace platform
