/*
 * Switches the input locks through the interface, and hides or shows what the player can touch.
 * HideCurrentInterface and ShowCurrentInterface treat the standing widgets first, then either the
 * shown location or the open zone with its frame and layer. The zone is faded, while a location is
 * only switched.
 */
#include "shared/locks.h"

#include "shared/interface/interface.h"
#include "shared/navigation.h"
#include "shared/room_switcher.h"

namespace common_impl {
namespace {

constexpr double FADE = 0.3;

// Not every level has them all.
constexpr std::string_view STANDING_WIDGETS[] = {"int_inventory",  "int_slider",      "int_button_hint",
                                                 "int_button_map", "int_button_menu", "int_button_guide",
                                                 "int_mask"};

void Fade(const Obj& object, double from, double to, Callback on_end = {}) {
  object.Animate(Prop::Alp, {{0, from}, {FADE, to}}, std::move(on_end));
}

}  // namespace

void Locks::Lock(bool raised) { raised ? ui().LockShow() : ui().LockHide(); }

void Locks::CustomLock(bool raised, std::string_view name) {
  raised ? ui().CustomLockShow(name) : ui().CustomLockHide(name);
}

void Locks::InterfaceSetVisible(bool visible, bool input_only) {
  for (const std::string_view name : STANDING_WIDGETS) {
    if (!scene().Exists(name)) continue;
    const Obj widget = obj(name).SetInput(visible);
    if (visible) {
      // A fade-out still under way has to stop first, or it would go on lowering the alpha set
      // here.
      widget.StopAnimation(Prop::Alp).SetVisible(true).SetAlp(1);
    } else if (!input_only) {
      Fade(widget, 1, 0);
    }
  }
}

void Locks::HideCurrentInterface() {
  InterfaceSetVisible(false);
  // A shown object with the prefix "mg" takes this branch even when a zone is open, and the zone
  // is then left as it is.
  if (!navigation().IsInSubRoom() || GetObjectPrefix(room().shown()) == "mg") {
    obj(room().shown()).SetInput(false);
    return;
  }
  const Obj zone = obj(navigation().GetCurrentSubRoom());
  for (const char* layer : {"int_frame_subroom", "subroom"}) Fade(obj(layer).SetInput(false), 1, 0);
  // The zone is deactivated only when its 0.3 s fade has ended, so that the fade can be seen.
  Fade(zone.SetInput(false), 1, 0, [zone] { zone.SetActive(false); });
}

void Locks::ShowCurrentInterface() {
  Lock(true);
  InterfaceSetVisible(true);
  if (!navigation().IsInSubRoom() || GetObjectPrefix(room().shown()) == "mg") {
    obj(room().shown()).SetEnabled(true);
    return;
  }
  for (const char* layer : {"int_frame_subroom", "subroom"}) Fade(obj(layer).SetInput(true), 0, 1);
  Fade(obj(navigation().GetCurrentSubRoom()).SetEnabled(true), 0, 1);
}

}  // namespace common_impl
