/*
 * Holds a running game against a twin started from a copy of its data folder and its current
 * state. Compare expects a settled game: inside the stretch, a change of done flags or room
 * restarts the twin through StartTwin, which checks progress and inventory; then LeadTwinTo brings
 * the twin to the place on screen, and the names on offer there are compared. Compare sets done_
 * and room_ first, because both helpers measure the twin by them. A difference throws GameFault,
 * an unmet stretch PlayError from Finish.
 */
#include "playtest/auto/relaunch_check.h"

#include <algorithm>

#include "levels/common/conversations.h"
#include "levels/common/hints.h"
#include "platform/node.h"
#include "platform/profile_store.h"
#include "platform/scene/hit_test.h"
#include "playtest/auto/interruptions.h"
#include "playtest/auto/pilot.h"
#include "playtest/auto/survey.h"
#include "playtest/solvers/solver.h"
#include "shared/chapter_loader.h"
#include "shared/interface/interface.h"
#include "shared/navigation.h"
#include "shared/room_switcher.h"

namespace playtest {

namespace {

using Names = std::set<std::string>;

PlayOptions TwinOptions(PlayOptions options, const std::filesystem::path& data_dir) {
  options.data_dir = data_dir;
  return options;
}

// A script as an include names it, from the project's root, or as a path of its own.
std::filesystem::path ScriptPath(const std::filesystem::path& script) {
  // An empty path must stay empty: joined to the root it would become the root itself, and an open
  // end of the stretch would look like a named one.
  return script.empty() ? script : std::filesystem::weakly_canonical(ProjectRoot() / script);
}

// Only its own place can cover an object here: captions and notices come and go.
bool IsUncovered(const Obj& object, const Obj& place) {
  const auto shape = object.node()->Shape();
  if (!shape) return true;
  // The centres of a 9 by 9 grid are probed, and one hit is enough. With a width of 90 the columns
  // fall at x + 5, x + 15 and so on up to x + 85.
  constexpr int CELLS = 9;
  for (int cell = 0; cell < CELLS * CELLS; ++cell) {
    const int row = cell / CELLS, column = cell % CELLS;
    const Vec2 point = object.node()->ScreenTransform().Apply(
        {shape->x + shape->w * (column + 0.5) / CELLS, shape->y + shape->h * (row + 0.5) / CELLS});
    if (NodeAt(*place.node(), place.parent().ToLocal(point)) == object.node()) return true;
  }
  return false;
}

Names Offers(Player& player) {
  const Obj place = player.obj(PlaceOnScreen(player));
  Names names;
  for (const Obj& control : Controls(place)) {
    if (IsUncovered(control, place)) names.insert(control.name());
  }
  for (const Obj& target : DropPlaces(place)) names.insert(target.name());
  return names;
}

// The bar from left to right.
std::vector<std::string> Inventory(Player& player) {
  std::vector<std::string> items;
  for (const std::string& item : player.level().ui().InventoryItems()) {
    items.push_back(player.obj(item).drag() ? item : item + "(fixed)");
  }
  return items;
}

void ExpectSame(const std::string& what, const Names& played, const Names& relaunched) {
  if (played == relaunched) return;
  throw GameFault(Join("expected the same ", what, " after a relaunch\n  lost: ", Listed(Without(played, relaunched)),
                       "\n  gained: ", Listed(Without(relaunched, played))));
}

// The sets go first, so that a missing item is reported as lost and not as a wrong order. Repeats
// show in the second test: a, a, b against a, b passes as a set and then fails.
void ExpectSame(const std::string& what, const std::vector<std::string>& played,
                const std::vector<std::string>& relaunched) {
  ExpectSame(what, Names(played.begin(), played.end()), Names(relaunched.begin(), relaunched.end()));
  if (played == relaunched) return;
  throw GameFault(Join("expected the same order of the ", what, " after a relaunch\n  played: ", Listed(played),
                       "\n  relaunched: ", Listed(relaunched)));
}

}  // namespace

RelaunchCheck::RelaunchCheck(Player& player, const Stretch& stretch)
    : player_(player),
      stretch_{ScriptPath(stretch.from), ScriptPath(stretch.until)},
      part_(stretch_.from.empty() ? Part::In : Part::Before),
      twin_(TwinOptions(player.options(), twin_dir_.path())) {
  // Begin would go from Before through In to After on one script, and nothing would be compared.
  if (!stretch_.from.empty() && stretch_.from == stretch_.until) throw PlayError("the stretch ends where it begins");
}

void RelaunchCheck::Begin(const std::filesystem::path& script) {
  const auto path = std::filesystem::weakly_canonical(script);
  if (part_ == Part::Before && path == stretch_.from) part_ = Part::In;
  if (part_ == Part::In && path == stretch_.until) part_ = Part::After;
}

void RelaunchCheck::Finish() const {
  if (part_ == Part::Before) throw PlayError("the run never came to " + stretch_.from.string());
  if (part_ == Part::In && !stretch_.until.empty()) {
    throw PlayError("the run never came to " + stretch_.until.string() + " after the relaunches began");
  }
  if (comparisons_ == 0) throw PlayError("nothing was compared after a relaunch");
}

void RelaunchCheck::Compare() {
  if (part_ != Part::In) return;
  Level& level = player_.level();
  if (!level.chapter().current() || level.room().shown() == "rm_credits") return;
  if (!InterruptionOnScreen(player_).empty() || LogicServices(level).conversations().running()) return;

  if (Names done = DoneFlags(player_); done != done_ || level.room().shown() != room_) {
    done_ = std::move(done);
    room_ = level.room().shown();
    // Under new progress or in another room, a place seen before may offer other things, so it has
    // to be compared again.
    compared_.clear();
    StartTwin();
  }
  // The place is marked before the other tests, so one passed over for a challenge, or because the
  // twin cannot get there, is not tried again until the flags or the room change.
  const std::string place = PlaceOnScreen(player_);
  // A search or puzzle under way may be laid out afresh.
  if (!compared_.insert(place).second || ChallengeOnScreen(player_) || !LeadTwinTo(place)) return;
  ExpectSame("things to press in " + place, Offers(player_), Offers(twin_));
  ++comparisons_;
}

void RelaunchCheck::StartTwin() {
  twin_.Close();
  std::filesystem::remove_all(twin_dir_.path());
  std::filesystem::copy(player_.data_dir(), twin_dir_.path(), std::filesystem::copy_options::recursive);
  twin_.Launch();
  // The state in memory goes over whatever the copied folder held, and has to be saved before
  // Continue picks it up.
  twin_.platform().profiles().Save(platform::ToValue(player_.read_state()));
  twin_.Continue();

  // It may have gone further: entering a room can start what was waiting.
  const Names done = DoneFlags(twin_);
  // Extra flags in the twin are allowed, lost ones are not: a, b against a, b, c passes, against a
  // alone it throws. Inventories are compared on equal flags only, as a further step may have
  // changed the items.
  if (!std::ranges::includes(done, done_)) ExpectSame("progress", done_, done);
  if (done == done_) ExpectSame("inventory", Inventory(player_), Inventory(twin_));
}

// False when the story moves on in the twin, or the way is gone, as a finished zone's is while it is still open.
bool RelaunchCheck::LeadTwinTo(const std::string& place) {
  Pilot pilot(twin_, {}, Temper::Steady);
  const auto is_level = [&] { return !pilot.ChapterIsOver() && DoneFlags(twin_) == done_; };
  pilot.Calm();
  while (is_level() && PlaceOnScreen(twin_) != twin_.level().room().shown()) {
    const std::string from = PlaceOnScreen(twin_);
    if (!pilot.LeavePlace() || PlaceOnScreen(twin_) == from) return false;
  }
  if (!is_level() || twin_.level().room().shown() != room_) return false;

  // The last matching record wins. A zone within a zone takes two presses, the outer gate first.
  // What Click answers is ignored, since the final test looks at where the twin has ended up.
  std::vector<std::string> gates;
  for (const auto& [flag, record] : twin_.logic().hints().records()) {
    if (place == room_ || PlaceOf(record) != place || record.zz_gate.empty()) continue;
    gates = {record.zz_gate, record.subzz_gate};
  }
  for (const std::string& gate : gates) {
    if (!gate.empty() && is_level()) pilot.Click(gate);
  }
  return is_level() && PlaceOnScreen(twin_) == place;
}

}  // namespace playtest
