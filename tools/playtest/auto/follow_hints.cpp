#include <algorithm>
#include <map>

#include "levels/common/hints.h"
#include "platform/message_bus.h"
#include "playtest/auto/autoplay.h"
#include "playtest/auto/survey.h"
#include "playtest/solvers/solver.h"
#include "shared/hint_markers.h"
#include "shared/interface/interface.h"
#include "shared/messages.h"
#include "shared/modes.h"

namespace playtest {

namespace {

using Names = std::vector<std::string>;

constexpr const char* HINT_BUTTON = "obj_int_button_hint_button";
constexpr const char* SKIP_BUTTON = "obj_int_button_skip_button";
// The same hint this often, with no flag done in between, leads nowhere.
constexpr int MOST_REPEATS = 6;
// From this repeat on, the things that no hint tells of are tried as well.
constexpr int FIRST_RUMMAGE = 3;
// A button lights up for this long after its clock has run out, and only then counts as charged.
// The last hint's marks fade within the same time.
constexpr double LIGHTING_UP = 3;
constexpr double RECHARGE_TICK = 0.25;

class HintFollower {
 public:
  HintFollower(Player& player, Onlookers onlookers) : player_(player), pilot_(player, onlookers, Temper::Whimsical) {}

  void Run(const std::string& flag) {
    if (!level().modes().Allows(common_impl::Help::Hint)) throw PlayError("this difficulty has no hints to follow");
    pilot_.Calm();
    while (!pilot_.HasReached(flag)) {
      const int progress = pilot_.progress();
      const std::string place = PlaceOnScreen(player_);
      const std::string shown = Step();
      if (pilot_.progress() != progress || pilot_.ChapterIsOver()) {
        repeats_.clear();
        continue;
      }
      const int repeats = ++repeats_[place + shown];
      if (repeats == MOST_REPEATS) {
        throw PlayError(Join("follow-hints is stuck: the hint for ", logic().hints().NextFlag(), " shows ",
                             shown.empty() ? "nothing" : shown, " in ", place, ", which does not lead on\n",
                             pilot_.Situation()));
      }
      if (repeats >= FIRST_RUMMAGE) Rummage();
    }
  }

 private:
  Level& level() { return player_.level(); }
  LogicServices logic() { return player_.logic(); }

  // Gives what the hint showed.
  std::string Step() {
    if (player_.CanReach(SKIP_BUTTON)) {
      Recharge(&Interface::ButtonSkipGetTime);
      pilot_.Click(SKIP_BUTTON);
      return "the skip button";
    }
    Recharge(&Interface::ButtonHintGetTime);
    const Names old_marks = level().hint_markers().marked();  // frozen with the place in which they lie
    Names in_search;
    {
      const auto listening = player_.platform().bus().Subscribe<Command_Effect_ShowHoHint>([&](const auto& command) {
        const auto& [points] = command;
        for (const auto& point : points) in_search.push_back(point.obj_name);
      });
      if (!pilot_.Tap(HINT_BUTTON)) return "";
    }
    if (!logic().hints().travel_flag().empty()) {
      player_.Settle(Pilot::IDLE_TICK);
      if (!pilot_.Click("obj_int_dialog_hint_teleport")) pilot_.Calm();
      return "the travel dialog";
    }
    const Names marks = in_search.empty() ? NewMarks(old_marks) : in_search;
    pilot_.Calm();
    Act(marks);
    return Listed(marks);
  }

  // An object that bears a mark gets no second one, so with no new mark the old ones are meant.
  Names NewMarks(const Names& old_marks) {
    Names marks = level().hint_markers().marked();
    std::erase_if(marks, [&](const std::string& mark) { return std::ranges::count(old_marks, mark) > 0; });
    return marks.empty() ? old_marks : marks;
  }

  void Recharge(double (Interface::*share_left)() const) {
    const double start = player_.platform().now();
    while ((level().ui().*share_left)() > 0) {
      player_.Wait(RECHARGE_TICK, RECHARGE_TICK);
      if (player_.platform().now() > start + 10 * Player::PATIENCE) throw PlayError("expected the button to recharge");
    }
    player_.Wait(LIGHTING_UP, RECHARGE_TICK);
    pilot_.Trace(Join("wait ", static_cast<int>(player_.platform().now() - start) + 1));
    pilot_.Calm();
  }

  void Act(const Names& marks) {
    if (marks.size() == 2 && (pilot_.Drag(marks[0], marks[1]) || pilot_.Drag(marks[1], marks[0]))) return;
    for (const std::string& mark : marks) {
      if (!pilot_.ChapterIsOver()) pilot_.Click(ControlAt(player_, mark));
    }
  }

  // Leaves alone what has a hint of its own, or a table in the wrong order would go unnoticed.
  void Rummage() {
    if (ChallengeOnScreen(player_)) return pilot_.Solve();
    const int progress = pilot_.progress();
    const std::string place = PlaceOnScreen(player_);
    Names names;
    for (const Obj& control : Controls(player_.obj(place))) {
      const bool hinted = std::ranges::any_of(logic().hints().records(), [&](const auto& row) {
        return row.second.get_obj == control.name() || row.second.use_place == control.name();
      });
      if (!hinted && !IsGate(control) && !IsCollectible(control)) names.push_back(control.name());
    }
    pilot_.random().Shuffle(names);
    for (const std::string& name : names) {
      if (pilot_.progress() == progress && PlaceOnScreen(player_) == place) pilot_.Click(name);
    }
    if (pilot_.progress() != progress) repeats_.clear();
  }

  Player& player_;
  Pilot pilot_;
  std::map<std::string, int> repeats_;
};

}  // namespace

void FollowHints(Player& player, Onlookers onlookers, const std::string& flag) {
  HintFollower(player, onlookers).Run(flag);
}

}  // namespace playtest
