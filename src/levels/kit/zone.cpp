/*
 * Opens a close-up from its gate, by a press or by an item dropped on it, and ties scripts and
 * finishing flags to it. The constructor registers the zone with the room, then the press handler,
 * then the flags, and last the lifted close button. Scripts from several callers are chained in
 * the subroom's hooks. Handlers and hooks hold a pointer to the zone, so it must stay in place for
 * as long as they can run.
 */
#include "levels/kit/zone.h"

#include "levels/common/collectibles.h"
#include "levels/common/notes.h"
#include "levels/kit/scene_steps.h"
#include "shared/core.h"
#include "shared/navigation.h"
#include "shared/room_switcher.h"
#include "shared/zone_stack.h"

namespace kit {
namespace {

// Out of a frame that lies under the zone's picture, which would cover it.
Step LiftCloseButton(const std::string& zone) {
  constexpr double ABOVE_THE_PICTURE = 14;
  return Instant([zone](const CoreModule& m) {
    m.obj("pnt_int_frame_subroom_rgt_top_" + zone).AttachTo(m.obj(zone)).SetPosZ(ABOVE_THE_PICTURE);
  });
}

}  // namespace
namespace {

// A nested zone extends the way of its outer zone, which must therefore be constructed first.
common_impl::HintRecord WayInto(const Stage& room, const ZoneSetup& setup) {
  if (!setup.inside) return {.room = room.name(), .zz = setup.name, .zz_gate = setup.gate};
  common_impl::HintRecord way = setup.inside->way();
  way.subzz = setup.name;
  way.subzz_gate = setup.gate;
  return way;
}

}  // namespace

// The base is initialised before setup_, so setup is still whole when WayInto() and Place read it.
// The body must use setup_, as setup has been moved from.
Zone::Zone(Stage& room, ZoneSetup setup)
    : Place(room, WayInto(room, setup), room.name(), setup.name), setup_(std::move(setup)) {
  room.room().Define(room.obj(name()));
  room.obj(setup_.gate).OnPress([this] { Open(); });
  WatchForFinish();
  if (setup_.frame == FrameKind::Under) Add(Hooks{.pre_open = {LiftCloseButton(name())}});
}

void Zone::Open() const {
  stage().navigation().GotoSubRoom(name(),
                                   {.frame = setup_.frame, .to = setup_.opens_at, .close_button = setup_.close_button});
}

void Zone::Add(const Hooks& hooks) {
  const auto append = [this](Callback& hook, const Script& script) {
    // Holds a copy of the earlier hook; calling the hook itself here would recurse without end.
    hook = [this, earlier = hook, script] {
      if (earlier) earlier();
      stage().Run(script);
    };
  };
  ZoneHooks& defined = stage().subroom().Define(name());
  append(defined.PreOpen, hooks.pre_open);
  append(defined.Open, hooks.open);
  append(defined.PreClose, hooks.pre_close);
  append(defined.Close, hooks.close);
}

bool Zone::DropFits(const Obj& item, const Obj& place) const {
  return stage().core().ApplyObj(item, place, common::DropScope::Zone);
}

bool Zone::OpenByDrop(const Obj& item) {
  // With the outer zone still closed, the first test fails and the item may open the outer zone
  // instead.
  return OpenFromGate(item) || (setup_.inside && setup_.inside->OpenFromGate(item));
}

bool Zone::OpenFromGate(const Obj& item) const {
  const Zone* outer = setup_.inside;
  // A nested gate takes items only while its outer zone is the current one and no note of the room
  // covers it.
  if (outer &&
      (stage().navigation().GetCurrentSubRoom() != outer->name() || stage().notes().IsNoteOpen(stage().name()))) {
    return false;
  }
  const auto scope = outer ? common::DropScope::Zone : common::DropScope::Room;
  if (!stage().core().ApplyObj(item, stage().obj(setup_.gate), scope)) return false;
  Open();
  return true;
}

void Zone::WatchForFinish() {
  std::optional<int> fragment;
  for (const std::string& flag : setup_.finished_by) {
    if (flag.starts_with("get_collect_2_")) {
      // Takes the number after the last underscore, so "get_collect_2_5" gives 5. It must be a
      // number, or std::stoi throws.
      fragment = std::stoi(flag.substr(flag.rfind('_') + 1));
    } else {
      stage().room_events[name()].push_back(flag);
    }
  }
  const Step check = Call([this, fragment] { stage().collectibles().CheckZz(stage().name(), name(), fragment); });
  // Each flag starts the same check, the fragment's included, because any of them may be the last
  // to be done.
  for (const std::string& flag : setup_.finished_by) Subscribe(flag, {check}, stage().name());
}

}  // namespace kit
