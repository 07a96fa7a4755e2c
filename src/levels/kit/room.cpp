/*
 * Runs a room's visits and turns its rows into handlers, hints and scripts. Init subscribes to the
 * events and calls Build, where the rows are added; what they collect in hooks_ and on_entry_ is
 * played at later entries and exits. PreOpen raises the mode events, so the settings are applied
 * anew at each entry, and then plays the hooks ahead of the rows' own scripts.
 */
#include "levels/kit/room.h"

#include "levels/common/collectibles.h"
#include "levels/common/hints.h"
#include "levels/common/map_marks.h"
#include "shared/core.h"
#include "shared/event_queue.h"
#include "shared/locks.h"
#include "shared/modes.h"
#include "shared/progress.h"

namespace kit {
namespace {

using common_impl::Help;

// Long enough to fall on the first tick after the room has opened.
constexpr double BEAT_DELAY = 0.001;

// Walks the whole tree below the object. Objects with other prefixes keep their visibility, but
// their children are still visited.
void ShowGateMarks(const Obj& object, bool zone_marks, bool search_marks) {
  const std::string prefix = GetObjectPrefix(object.name());
  if (prefix == "gzz" || prefix == "gmg") object.SetVisible(zone_marks);
  if (prefix == "gho") object.SetVisible(search_marks);
  for (const Obj& child : object.children()) ShowGateMarks(child, zone_marks, search_marks);
}

}  // namespace

// The bases read setup.name before setup_ takes the struct over, since bases are initialised
// before members. short_name_ then comes from name(), not from the moved-from parameter.
Room::Room(Level& level, RoomSetup setup)
    : Stage(level, setup.name),
      Place(*this, {.room = setup.name}, setup.name, setup.name),
      setup_(std::move(setup)),
      short_name_(GetObjectName(name())) {}

void Room::Init() {
  events().AddSubscriber(
      "update_game_mode_" + short_name_, [this] { ApplyGameMode(); }, name());
  events().AddSubscriber(
      "update_performance_mode_" + short_name_, [this] { modes().TurnEffects(*this, setup_.effects); }, name());
  events().AddSubscriber("opn_" + short_name_, [this] { map_marks().VisitMapRoom(short_name_); });
  Build();
}

void Room::PreOpen() {
  Run({Raise("update_game_mode_" + short_name_), Raise("update_performance_mode_" + short_name_)});
  if (!setup_.ambience.empty()) Run({RoomAmbience(setup_.ambience)});
  RunHooks(&Hooks::pre_open);
  Run(on_entry_);
}

void Room::Open() {
  RunHooks(&Hooks::open);
  const std::string visited = "opn_" + short_name_;
  if (!progress().Find(visited)) return;  // a room without that flag is not on the map
  // The first visit sets the flag; the event is raised at every visit, and VisitMapRoom hangs on
  // it.
  Run({When(Not(visited), {MarkDone(visited)}), Raise(visited)});
}

void Room::PreClose() { RunHooks(&Hooks::pre_close); }

void Room::Close() { RunHooks(&Hooks::close); }

void Room::RunHooks(Script Hooks::*hook) {
  // Every Hooks entry gets a Run of its own, in the order in which it was added.
  for (const Hooks& hooks : hooks_) Run(hooks.*hook);
}

void Room::Add(const Collectible& row) {
  AddShifter(row.flag, Join("spr_", short_name_, "_collect_item"), Join("obj_", short_name_, "_collect"),
             [this, flag = row.flag] { collectibles().GetCollectItem(flag); });
  on_entry_.push_back(Call([this] { collectibles().CollectItemMorphing(); }));
}

void Room::Add(const MorphingObject& row) {
  AddShifter(row.flag, Join("spr_", short_name_, "_collect_morph_item"), Join("obj_", short_name_, "_morph"),
             [this, flag = row.flag] { collectibles().GetMorphItem(flag); });
  on_entry_.push_back(Call([this] { collectibles().MorphItemMorphing(); }));
}

// A press only calls `take`; removing the group is left to the subscription on the flag.
void Room::AddShifter(const std::string& flag, const std::string& sprite, const std::string& group, Callback take) {
  obj(sprite).OnPress(std::move(take));
  BindHover(sprite, platform::Cursor::Hand);
  Subscribe(flag, {Delete(group)}, name());
}

void Room::Add(Challenge row) {
  hints().Add(row.flag,
              {.type = common_impl::HintType::Click, .room = name(), .zz = row.location, .zz_gate = row.gate});
  Add(Consequence{.flag = row.flag, .in_room = std::move(row.in_room)});
}

void Room::Add(Beat row) {
  const std::string& hint_at = row.hint_at.empty() ? row.object : row.hint_at;
  if (!hint_at.empty()) AddClickHint(row.flag, hint_at);
  Add(Consequence{.flag = row.flag, .in_bar = std::move(row.in_bar), .in_room = std::move(row.in_room)});
  // The flag is finished between `action` and `after`, and the guard keeps a beat that is done
  // from playing again, whether a press or the timer asks for it.
  DefineDeed(row.flag,
             {When(Not(row.flag), {InOrder(std::move(row.action)), Finish(row.flag), InOrder(std::move(row.after))})});
  if (!row.object.empty()) BindPress(row.object, {Perform(row.flag)});
  if (row.timer.empty()) return;

  // The room takes input a tick before its timers run; a press in between would leave the beat behind.
  const auto hold = [this, flag = row.flag](bool on) { return Call([=, this] { locks().CustomLock(on, flag); }); };
  const Script start = {hold(true), InOrder(std::move(row.prepare)), Wait(row.timer, BEAT_DELAY), hold(false),
                        Perform(row.flag)};
  // The conditions are tested at each entry, so a beat left unfinished is started again the next
  // time.
  on_entry_.push_back(When({row.needs, Not(row.flag)}, {Meanwhile(start)}));
}

bool Room::DropFits(const Obj& item, const Obj& place) const {
  return core().ApplyObj(item, place, common::DropScope::Room);
}

void Room::ApplyGameMode() {
  // The sparkles setting also decides over the "gho" marks, while the zone marks follow GateMarks.
  const bool sparkles = modes().Allows(Help::Sparkles);
  const auto apply = [&](const std::string& tree) {
    ShowGateMarks(obj(tree), modes().Allows(Help::GateMarks), sparkles);
    modes().TurnChildGfx(tree, sparkles);
  };
  apply(name());
  for (const Zone& zone : zones_) apply(zone.name());
}

}  // namespace kit
