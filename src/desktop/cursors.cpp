/*
 * Chooses the pointer's look at each update and hands SDL a matching cursor. Cursors are made on
 * first need and kept for one scale, keyed by picture and fallback shape, so an unchanged look
 * costs a lookup and a comparison. The picture is painted at the window's scale.
 */
#include "desktop/cursors.h"

#include <map>

#include "desktop/painter.h"
#include "desktop/sdl.h"
#include "platform/cursor_manager.h"
#include "platform/display.h"
#include "platform/module_loader.h"
#include "platform/platform.h"

namespace desktop {
namespace {

using platform::SystemCursor;
using MouseCursor = Owned<SDL_Cursor, SDL_FreeCursor>;

// SDL has no help cursor and no up arrow; these are the nearest.
SDL_SystemCursor ShapeOf(SystemCursor cursor) {
  switch (cursor) {
    case SystemCursor::Hand:
    case SystemCursor::Help:
      return SDL_SYSTEM_CURSOR_HAND;
    case SystemCursor::Move:
      return SDL_SYSTEM_CURSOR_SIZEALL;
    case SystemCursor::UpArrow:
      return SDL_SYSTEM_CURSOR_SIZENS;
    default:
      return SDL_SYSTEM_CURSOR_ARROW;
  }
}

}  // namespace

struct Cursors::State {
  platform::Platform& platform;
  Painter& painter;
  double scale = 0;
  bool read = false;  // the cursors' pictures, once the first frame has been shown
  std::map<std::pair<const platform::Picture*, SystemCursor>, MouseCursor> made;

  MouseCursor Make(const platform::Picture* picture, SystemCursor fallback) {
    if (picture) {
      // The hot spot is half the surface's size, so a 48 by 32 cursor points with pixel 24, 16. If
      // SDL makes no colour cursor, the system shape below stands in.
      const Surface surface = ToSurface(painter.Paint(*picture, scale));
      if (MouseCursor cursor{SDL_CreateColorCursor(surface.get(), surface->w / 2, surface->h / 2)}) return cursor;
    }
    return MouseCursor(SDL_CreateSystemCursor(ShapeOf(fallback)));
  }
};

Cursors::Cursors(platform::Platform& platform, Painter& painter) : state_(new State{platform, painter}) {}

Cursors::~Cursors() = default;

void Cursors::Update(double scale) {
  platform::Platform& platform = state_->platform;
  if (!state_->read) {
    platform.loader().LoadTree("assets/cursors/cursors");
    state_->read = true;
  }
  const platform::CursorLook& look = platform.cursors().look(platform.cursors().current());
  // With the system cursor chosen, the picture stays null, which also gives those cursors keys of
  // their own.
  const platform::Picture* picture =
      platform.display().system_cursor() ? nullptr : platform.pictures().Find(look.picture);
  const bool shown = picture || look.fallback != SystemCursor::None;
  SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
  if (!shown) return;

  // Kept cursors were painted for the old scale. SDL goes back to its default cursor when the one
  // in use is freed, so the comparison below then sets the new one.
  if (scale != state_->scale) state_->made.clear();
  state_->scale = scale;
  const auto [entry, is_new] = state_->made.try_emplace({picture, look.fallback});
  if (is_new && picture) platform.pictures().Ready(*picture);
  // A cursor that could not be made stays as a null entry: it is not tried again until the scale
  // changes, and the pointer keeps its present look.
  if (is_new) entry->second = state_->Make(picture, look.fallback);
  if (entry->second && entry->second.get() != SDL_GetCursor()) SDL_SetCursor(entry->second.get());
}

}  // namespace desktop
