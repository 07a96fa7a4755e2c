#include "desktop/window_frame.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <span>

namespace desktop {
namespace {

// The root window's property, as a list of `type`; empty when it has none.
class RootProperty {
 public:
  RootProperty(Display* display, const char* name, Atom type) {
    const Atom property = XInternAtom(display, name, True);
    Atom found_type = 0;
    int format = 0;
    unsigned long after = 0;
    if (property == None ||
        XGetWindowProperty(display, DefaultRootWindow(display), property, 0, LONGEST, False, type, &found_type, &format,
                           &count_, &after, &data_) != Success ||
        found_type != type || format != 32) {
      count_ = 0;
    }
  }
  ~RootProperty() {
    if (data_) XFree(data_);
  }
  RootProperty(const RootProperty&) = delete;
  RootProperty& operator=(const RootProperty&) = delete;

  // Items of format 32 come as longs.
  std::span<const unsigned long> items() const { return {reinterpret_cast<const unsigned long*>(data_), count_}; }

 private:
  static constexpr long LONGEST = 4096;
  unsigned char* data_ = nullptr;
  unsigned long count_ = 0;
};

}  // namespace

FrameNews AskForFrame(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return FrameNews::Now;
  Display* display = info.info.x11.display;

  // A window manager that follows the common conventions names a window of its own on the root window.
  if (RootProperty(display, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).items().empty()) return FrameNews::Now;
  const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
  const RootProperty supported(display, "_NET_SUPPORTED", XA_ATOM);
  if (std::ranges::find(supported.items(), request) == supported.items().end()) return FrameNews::OnceShown;

  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = info.info.x11.window;
  event.xclient.message_type = request;
  event.xclient.format = 32;
  XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XFlush(display);
  return FrameNews::Soon;
}

}  // namespace desktop
