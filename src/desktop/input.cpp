/*
 * Translates SDL events into pointer moves, presses, pinches, typed text and key presses for the
 * platform. Positions go from a share of the window to canvas pixels and from there to the game's
 * field. The pressed and background states are remembered, so that the platform hears of changes
 * only. Losing the focus also ends a press.
 */
#include "desktop/input.h"

#include <SDL.h>

#include <cmath>
#include <optional>

#include "platform/keyboard.h"
#include "platform/message_bus.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/pointer_input.h"

namespace desktop {
namespace {

using platform::Device;

constexpr double PINCH_PER_NOTCH = 1.1;  // the wheel stands in for two fingers when the game runs as on a phone
constexpr double PINCH_PER_SPREAD = 6;   // the zoom's growth as the fingers part, in widths of the screen

// Letters give their upper-case code whether or not Shift is held; the text itself comes by
// SDL_TEXTINPUT. Keys without a counterpart give nothing, and Handle drops them.
std::optional<int> VirtualKey(SDL_Keycode key, Device device) {
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return platform::KEY_F1 + (key - SDLK_F1);
  switch (key) {
    case SDLK_BACKSPACE:
      return platform::KEY_BACKSPACE;
    case SDLK_TAB:
      return platform::KEY_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return platform::KEY_RETURN;
    case SDLK_PAUSE:
      return platform::KEY_PAUSE;
    case SDLK_ESCAPE:
      return device == Device::Android ? platform::KEY_BACK : platform::KEY_ESCAPE;
    case SDLK_AC_BACK:
      return platform::KEY_BACK;
    case SDLK_SPACE:
      return platform::KEY_SPACE;
    case SDLK_EQUALS:
    case SDLK_PLUS:
    case SDLK_KP_PLUS:
      return platform::KEY_PLUS;
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
      return platform::KEY_MINUS;
    default:
      return std::nullopt;
  }
}

}  // namespace

void Input::Handle(const SDL_Event& event, const Viewport& viewport, Vec2 window_size) {
  // A point on the black bars, or outside the window during a drag, counts as the nearest point of the field.
  const auto in_field = [&](double across, double down) {
    const PixelBox& box = viewport.box;
    // The box's right and bottom edges lie just outside it, hence the 1 taken off. With a box from
    // 100 to 900, a point at 950 counts as 899.
    return viewport.to_pixels.Unapply({std::clamp<double>(across * viewport.canvas_size.x, box.left, box.right - 1),
                                       std::clamp<double>(down * viewport.canvas_size.y, box.top, box.bottom - 1)});
  };
  platform::PointerInput& pointer = platform_.pointer();

  switch (event.type) {
    case SDL_MOUSEMOTION:
      pointer.Move(in_field(event.motion.x / window_size.x, event.motion.y / window_size.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      // The pointer is moved first, so that the press or release happens where the button was
      // used, even if no motion event came before it.
      pointer.Move(in_field(event.button.x / window_size.x, event.button.y / window_size.y));
      SetPressed(event.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEWHEEL:
      if (platform_.info().IsPhoneOrTablet())
        pointer.Pinch(pointer.position(), std::pow(PINCH_PER_NOTCH, event.wheel.y));
      break;
    case SDL_MULTIGESTURE:
      // The exponential makes opposite movements cancel out: parting by 0.1 zooms by exp(0.6),
      // about 1.82, and closing by 0.1 brings it back.
      pointer.Pinch(in_field(event.mgesture.x, event.mgesture.y), std::exp(event.mgesture.dDist * PINCH_PER_SPREAD));
      break;
    case SDL_TEXTINPUT:
      platform_.keyboard().Type(event.text.text);
      break;
    case SDL_KEYDOWN:
      if (const auto key = VirtualKey(event.key.keysym.sym, platform_.info().device)) {
        // A held key counts once, except Backspace, which goes on deleting.
        if (event.key.repeat && key != platform::KEY_BACKSPACE) break;
        platform_.keyboard().Press({*key, (event.key.keysym.mod & KMOD_ALT) != 0});
      }
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetInBackground(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetInBackground(false);
      break;
  }
}

// A release that comes after the focus loss has already ended the press is ignored here, so the
// platform gets no second one.
void Input::SetPressed(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  if (pressed) {
    platform_.pointer().Press();
  } else {
    platform_.pointer().Release();
  }
}

void Input::SetInBackground(bool in_background) {
  if (in_background == in_background_) return;
  in_background_ = in_background;
  if (in_background) SetPressed(false);  // the release will go to another window
  // On other devices the game is not told that it went to the background; only the press is ended.
  if (!platform_.info().IsPhoneOrTablet()) return;

  platform_.Guarded([&] {
    if (in_background) {
      platform_.bus().Send(platform::ApplicationPaused{});
    } else if (platform_.info().device == Device::Ios) {
      platform_.bus().Send(platform::ApplicationUnpaused{});
    } else {
      platform_.bus().Send(platform::ApplicationResumed{});
    }
  });
}

}  // namespace desktop
