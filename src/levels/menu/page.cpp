/*
 * Gives the menu pages their shared hover, highlight and performance handling, set up on objects
 * found by name and run from callbacks afterwards.
 */
#include "levels/menu/page.h"

#include "platform/debug_log.h"
#include "platform/display.h"
#include "shared/audio.h"
#include "shared/event_queue.h"

namespace menu {

using platform::Cursor, platform::PerformanceMode;

void Page::BindButton(std::string_view button, std::string_view focus, Callback on_press) {
  BindButton(button, focus, std::move(on_press), Hover{});
}

void Page::BindButton(std::string_view button, std::string_view focus, Callback on_press, Hover hover) {
  // Looked up once here and captured together with a copy of hover, so the handlers do not depend
  // on the caller's arguments staying alive.
  const Obj highlight = obj(focus);
  obj(button).OnPress(std::move(on_press));
  obj(button).OnHover(
      [this, highlight, hover] {
        platform().cursors().Set(hover.cursor);
        FadeFocus(highlight, true, hover.brightest);
        if (!hover.silent) audio().PlaySfx(HOVER_SOUND);
      },
      [this, highlight] {
        platform().cursors().Set(Cursor::Default);
        FadeFocus(highlight, false);
      });
}

void Page::BindCursor(const Obj& object, Cursor cursor) {
  object.OnHover([this, cursor] { platform().cursors().Set(cursor); },
                 [this] { platform().cursors().Set(Cursor::Default); });
}

void Page::FadeFocus(const Obj& focus, bool on, double brightest) {
  constexpr double FULL_FADE = 0.3;
  // With the highlight at alpha 0.25, fading in fully takes 0.3 * 0.75 = 0.225 s and fading out
  // 0.3 * 0.25 = 0.075 s, so a pointer that leaves early gets a short way back.
  focus.FadeTo(on ? brightest : 0, FULL_FADE * (on ? 1 - focus.alp() : focus.alp()));
}

// Only subscribes: the decoration keeps its state until the event is first served. The mode is
// read at each event, not at binding, so a change of mode counts from the next one.
void Page::FreezeWhenReduced(std::string_view event, std::string_view decoration, std::string_view place) {
  const auto apply = [this, group = obj(decoration)] {
    group.SetActive(platform().display().performance_mode() == PerformanceMode::Full);
  };
  events().AddSubscriber(event, apply, place);
}

void Page::ReducePerformanceOnAndroid() {
  if (platform().info().device != platform::Device::Android) return;
  platform().display().SetPerformanceMode(PerformanceMode::Reduced);
  platform().log().Write(Join("[menu::", GetObjectName(name()), "] performance mode set to reduced"));
}

}  // namespace menu
