/*
 * Gives the automatic players their actions, such as clicking, dragging, travelling and waiting,
 * and keeps track of how far the chapter has come. An action first makes sure that its control can
 * be reached, writes a trace line, acts through the player, and then ends in Calm. Calm lets the
 * game settle, gets past interruptions, records newly done flags and has the relaunch check
 * compare. Tap is the exception: it leaves what it opened on screen, so its caller has to call
 * Calm. Actions that return false have not been carried out.
 */
#include "playtest/auto/pilot.h"

#include <algorithm>
#include <ostream>

#include "levels/common/hints.h"
#include "platform/node.h"
#include "platform/pointer_input.h"
#include "platform/scene/hit_test.h"
#include "playtest/auto/interruptions.h"
#include "playtest/auto/relaunch_check.h"
#include "playtest/auto/survey.h"
#include "playtest/reach.h"
#include "playtest/solvers/solver.h"
#include "shared/chapter_loader.h"
#include "shared/interface/interface.h"
#include "shared/navigation.h"
#include "shared/progress.h"
#include "shared/room_switcher.h"

namespace playtest {

namespace {

// A caption or a notice lies over the scene for no longer than this.
constexpr int LONGEST_COVER = 8;
// Several cut-scenes and conversations can follow one another.
constexpr double LONGEST_INTERRUPTION = 600;
constexpr size_t FLAGS_TO_REPORT = 12;

// The item itself need not be in reach, as it may be out of view in the bar. It must be held, and
// some item or the bar itself must be reachable.
bool CanUseBar(Player& player, const std::string& item) {
  if (!Holds(player, item)) return false;
  const auto in_reach = [&](const std::string& name) { return player.CanReach(name); };
  return std::ranges::any_of(player.level().ui().InventoryItems(), in_reach) || in_reach("spr_int_inventory");
}

}  // namespace

// The seed and the current tick together start the random numbers, so a pilot made later in the
// same run plays differently, while the same seed at the same tick repeats. Seed 2 at tick 300
// gives 2 * 1000003 + 300 = 2000306. Flags already done are noted here so that they do not count
// as progress.
Pilot::Pilot(Player& player, Onlookers onlookers, Temper temper)
    : player_(player),
      onlookers_(onlookers),
      temper_(temper),
      random_(player.options().seed * 1000003 + static_cast<uint64_t>(player.platform().now() / Player::TICK)),
      chapter_(player.level().chapter().name()),
      done_(DoneFlags(player)) {}

// The line is flushed at once, so the trace is complete up to the last action even if the run
// breaks off.
void Pilot::Trace(const std::string& line) const {
  if (onlookers_.trace) *onlookers_.trace << line << std::endl;
}

bool Pilot::AwaitUncovered(const std::string& name) {
  if (name.starts_with("inv_")) return CanUseBar(player_, name);
  const Obj object = player_.obj(name);
  for (int waited = 0; !player_.CanReach(name); ++waited) {
    if (waited == LONGEST_COVER || !object.Exists() || !TakesInput(*object.node())) return false;
    const Obj cover = player_.platform().pointer().ObjectAt(CentreOf(object));
    // Waiting helps against a cover that belongs to the interface, such as a caption. One that
    // belongs to the scene is not expected to leave by itself, so the attempt fails at once.
    if (!cover.Exists() || !cover.node()->IsWithin(player_.platform().scene().interface_root().node())) return false;
    player_.Wait(1, IDLE_TICK);
  }
  return true;
}

bool Pilot::Tap(const std::string& name) {
  if (!AwaitUncovered(name)) return false;
  Trace("click " + name);
  if (name.starts_with("inv_")) {
    player_.Click(name);
  } else {
    // AwaitUncovered has just found the object reachable, which is why the point is used without a
    // test.
    player_.Click(*player_.platform().pointer().ReachablePoint(player_.obj(name)));
  }
  return true;
}

bool Pilot::Click(const std::string& name) {
  if (!Tap(name)) return false;
  Calm();
  return true;
}

bool Pilot::Drag(const std::string& name, const std::string& target) {
  const Obj place = player_.obj(target);
  // The target is tested before AwaitUncovered, which may let several seconds of the game pass.
  if (!place.Exists() || !TakesInput(*place.node()) || !AwaitUncovered(name) || !player_.obj(name).drag()) return false;
  Trace(Join("drag ", name, " ", target));
  player_.Drag(name, target);
  Calm();
  return true;
}

void Pilot::Solve() {
  Trace("solve");
  // The namespace is needed: a plain Solve would name this method.
  playtest::Solve(player_);
  Calm();
}

bool Pilot::LeavePlace() {
  const std::string place = PlaceOnScreen(player_);
  if (IsCloseUp(place)) return Click("spr_int_deploy_inv_close");
  return Click("obj_int_frame_subroom_button_" + place) || Click("subroom_input");
}

bool Pilot::TravelByMap(const std::string& room) {
  // Click would not do here, because its Calm takes the open map for an interruption and closes
  // it.
  if (!Tap("obj_int_button_map")) return false;
  player_.Settle(IDLE_TICK);
  // The leading underscore keeps a name from matching the tail of a longer one: "_hall_marker"
  // does not fit "map_townhall_marker".
  const std::string ending = Join("_", GetObjectName(room), "_marker");
  for (const Obj& marker : Controls(player_.obj("int_map"))) {
    if (marker.name().ends_with(ending) && Click(marker.name())) return true;
  }
  Calm();  // closes the map
  return false;
}

void Pilot::Wait(double seconds) {
  Trace(Join("wait ", static_cast<int>(seconds)));
  player_.Wait(seconds, IDLE_TICK);
  Calm();
}

void Pilot::Calm() {
  // One deadline covers the whole chain of interruptions, and it is not extended when one gives
  // way to the next.
  const double deadline = player_.platform().now() + LONGEST_INTERRUPTION;
  std::vector<std::string> met;
  for (player_.Settle(IDLE_TICK); !ChapterIsOver(); player_.Settle(IDLE_TICK)) {
    const std::string what = InterruptionOnScreen(player_);
    if (what.empty()) break;
    // Repeats in a row are merged: two cut-scenes and then a conversation are traced as one
    // cut-scene and one conversation.
    if (met.empty() || met.back() != what) met.push_back(what);
    if (player_.platform().now() > deadline) {
      throw PlayError(Join("expected to get past the ", what, ", but it stays\n", Situation()));
    }
    AnswerInterruption(*this);
  }
  if (!met.empty()) Trace("dismiss  # " + Listed(met));
  NoteProgress();
  if (onlookers_.relaunch_check && !ChapterIsOver()) onlookers_.relaunch_check->Compare();
}

void Pilot::NoteProgress() {
  std::set<std::string> done = DoneFlags(player_);
  if (done == done_) return;
  Trace("# done: " + Listed(Without(done, done_)));
  done_ = std::move(done);
  // This counts changes, not flags: three flags done by one action raise it by one. Callers
  // compare it before and after an action.
  ++progress_;
}

bool Pilot::ChapterIsOver() {
  Level& level = player_.level();
  return level.chapter().name() != chapter_ || level.navigation().last_played() == "rm_credits";
}

bool Pilot::HasReached(const std::string& flag) {
  if (flag.empty()) return ChapterIsOver();
  // This set is as fresh as the last Calm. It is asked before the chapter's end, so a flag done by
  // the action that ended the chapter still counts as reached.
  if (done_.contains(flag)) return true;
  const bool known = player_.read_state().current_slot().flags.contains(flag);
  if (ChapterIsOver() && known) throw PlayError(Join("expected ", flag, " to be done before the chapter's end"));
  // A name the saved slot does not know is refused at once, or the run would go on to the
  // chapter's end looking for it. Names with this prefix are let through.
  if (!ChapterIsOver() && !known && !flag.starts_with("get_collect_2_")) {
    throw PlayError(Join("\"", chapter_, "\" has no flag \"", flag, "\""));
  }
  return ChapterIsOver();
}

std::string Pilot::Situation() {
  Level& level = player_.level();
  std::vector<std::string> undone;
  for (const std::string& flag : level.chapter().progress_names()) {
    if (!level.progress().IsEventDone(flag)) undone.push_back(flag);
  }
  // The full count is taken before the list is cut: with 30 undone flags the report says 30, names
  // the first 12 and ends in dots.
  const size_t count = undone.size();
  undone.resize(std::min(count, FLAGS_TO_REPORT));
  const std::string &room = level.room().shown(), place = PlaceOnScreen(player_);
  return Join("  in: ", room, place == room ? "" : " " + place, "\n  holding: ", Listed(level.ui().InventoryItems()),
              "\n  undone (", count, "): ", Listed(undone), count > undone.size() ? " ..." : "");
}

}  // namespace playtest
