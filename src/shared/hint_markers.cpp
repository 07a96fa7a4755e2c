/*
 * Hangs a copy of the marker tree near each hinted object, plays it and deletes it once it has
 * faded. An inventory item carries the marker itself; for other targets it hangs under the room,
 * zone or close-up on screen. show_hint_ remembers the markers, but the holder object in the scene
 * decides whether one is still alive, so entries may outlast their holders.
 */
#include "shared/hint_markers.h"

#include <utility>

#include "platform/module_loader.h"
#include "shared/audio.h"
#include "shared/interface/interface.h"
#include "shared/navigation.h"
#include "shared/room_switcher.h"

namespace common_impl {
namespace {

constexpr double FADE = 0.4;
constexpr double HOLD_END = 2.5;
constexpr double HOLD_END_IN_ZONE = 2.3;
constexpr double INVENTORY_END = 2.8;

std::string HolderOf(const std::string& target) { return "obj_hint_" + target; }

}  // namespace

void HintMarkers::HintShowAnim(const std::string& target, MarkerOptions options) {
  if (!scene().Exists(target) || scene().Exists(HolderOf(target))) return;
  if (GetObjectPrefix(target) == "inv") {
    CreateInvHintPartSys(target);
    if (!options.silent) audio().PlaySfx("common/audio/aud_teleport");
  } else {
    CreateHintObj(target, options.in_close_up);
  }
}

void HintMarkers::DeleteHintFx() {
  for (const Marker& marker : std::exchange(show_hint_, {})) obj(HolderOf(marker.target)).Delete();
}

void HintMarkers::HintAdditionalFunc(std::string_view place) {
  for (const Marker& marker : show_hint_) {
    if (marker.place == place) obj(HolderOf(marker.target)).Delete();
  }
}

std::vector<std::string> HintMarkers::marked() const {
  std::vector<std::string> targets;
  for (const Marker& marker : show_hint_) {
    if (scene().Exists(HolderOf(marker.target))) targets.push_back(marker.target);
  }
  return targets;
}

Obj HintMarkers::CreateHolder(const Marker& marker) {
  // Runs before the new entry is added, whose holder does not exist yet and which would be dropped
  // as ended. It also clears the entry of a target's earlier marker, so that marked() names the
  // target once.
  std::erase_if(show_hint_, [this](const Marker& old) { return !scene().Exists(HolderOf(old.target)); });
  show_hint_.push_back(marker);
  if (!scene().Exists("obj_hint")) platform().loader().LoadTree("assets/levels/common/hint_marker");
  return obj("obj_hint").Clone("_" + marker.target, obj(marker.place));
}

void HintMarkers::CreateHintObj(const std::string& target, bool in_close_up) {
  const bool in_zone = !in_close_up && navigation().IsInSubRoom();
  std::string place = in_close_up ? ui().GetCurrentInv() : in_zone ? navigation().GetCurrentSubRoom() : room().shown();
  if (target.starts_with("obj_int_frame_subroom_button")) place = target;  // the frame lies above its zone

  // The holder hangs under the place, so the target's position is converted to the coordinates of
  // that parent.
  const Obj holder = CreateHolder({target, place}).SetPos(obj(target).PosIn(obj(place)));
  obj("anm_hint_" + target).Play();
  const double hold_end = in_zone ? HOLD_END_IN_ZONE : HOLD_END;
  // In a room the marker is fully lit at 0.4, holds until 2.5 and is gone at 2.9; in a zone it
  // holds until 2.3 and is gone at 2.7.
  holder.Animate(Prop::Alp, {{0, 0}, {FADE, 1}, {hold_end, 1}, {hold_end + FADE, 0}}, [holder] { holder.Delete(); });
}

void HintMarkers::CreateInvHintPartSys(const std::string& item) {
  ui().InventoryOpen();
  ui().InventoryShowObject(item);
  const Obj holder = CreateHolder({item, item});
  obj("anm_hint_" + item).SetRes("assets/interface/resources/fx/hint/anm_hint_inventory").Play();
  holder.SetAlp(1).Animate(Prop::Alp, {{0, 1}, {HOLD_END, 1}, {INVENTORY_END, 0}}, [holder] { holder.Delete(); });
}

}  // namespace common_impl
