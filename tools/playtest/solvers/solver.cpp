/*
 * Finds the search or puzzle that is on screen and plays it to its win. Solve waits until
 * ChallengeOnScreen reports one, takes its solver from the level tables and runs it, then polls
 * ChallengeOnScreen until that challenge is gone. What is on screen is worked out afresh on each
 * call from progress, interface, navigation and room, so nothing is remembered between calls.
 */
#include "playtest/solvers/solver.h"

#include "levels/common/hints.h"
#include "levels/common/items.h"
#include "levels/common/puzzles.h"
#include "playtest/auto/survey.h"
#include "shared/interface/interface.h"
#include "shared/navigation.h"
#include "shared/progress.h"
#include "shared/room_switcher.h"

namespace playtest {

namespace {

// Locks that have no puzzle buttons, and count from the moment that their panel takes input.
constexpr struct {
  // Doubles as the stem of the Challenge, since win_flag() gives a "clk_" name back without a
  // prefix.
  const char* flag;
  const char* zone;
  const char* panel;
} CODE_LOCKS[] = {{"clk_code_4", "zz_studyentrance_4", "obj_studyentrance_4_mmg"},
                  {"clk_picking", "zz_doorblock_4", "obj_doorblock_4_mmg"}};

// Tables are asked in level order and the first hit counts. "doors_scr" is looked up as "doors";
// the cut stem is used for a replay alone, so a name with "_scr" in its middle stays whole.
Solver SolverOf(const Challenge& challenge) {
  const std::string stem = challenge.stem.substr(0, challenge.stem.rfind("_scr"));
  for (const auto table : {Level1Solvers, Level2Solvers, Level3Solvers, LevelExtSolvers}) {
    const SolverTable solvers = table();
    if (const auto found = solvers.find(challenge.replay() ? stem : challenge.stem); found != solvers.end()) {
      return found->second;
    }
  }
  throw PlayError(Join("there is no solver for \"", challenge.stem, "\""));
}

bool IsUnderWay(Level& level, const std::string& win_flag) {
  return level.progress().IsEventStart(win_flag) && !level.progress().IsEventDone(win_flag);
}

// In a zone or close-up a puzzle counts once it has been started: until then a piece may be missing.
std::optional<Challenge> ChallengeIn(Level& level, const std::string& host, const std::string& name,
                                     InterfaceWidget list) {
  const auto& progress = level.progress();
  const std::string small_search = "mini_ho_" + name;
  // The small search is tried first. Its widget must have started and its flag must exist in
  // progress, as not every name has such a search.
  if (level.ui().IsMiniHoStart(list) && progress.Find("win_" + small_search) &&
      !progress.IsEventDone("win_" + small_search)) {
    return Challenge{small_search, host};
  }
  if (IsUnderWay(level, "win_" + name)) return Challenge{name, host};
  // Last resort, for a puzzle not named after its host: look for a started win flag whose hint
  // record points here. A record's sub-zone outranks its zone.
  for (const auto& [flag, record] : LogicServices(level).hints().records()) {
    const std::string& place = record.subzz.empty() ? record.zz : record.subzz;
    const bool here =
        place == host || place + "_mmg" == host;  // a puzzle may have a zone of its own beside the hinted one
    if (here && flag.starts_with("win_") && IsUnderWay(level, flag)) return Challenge{GetObjectName(flag), host};
  }
  return std::nullopt;
}

}  // namespace

std::optional<Challenge> ChallengeOnScreen(Player& player) {
  Level& level = player.level();
  // A puzzle with its buttons out need not bear the name of its place, and may be part of a conversation.
  Challenge last_shown{LogicServices(level).puzzles().current(), PlaceOnScreen(player)};
  const Obj info_button = player.obj("obj_int_button_info_impl");
  if (IsUnderWay(level, last_shown.win_flag()) && info_button.Exists() && info_button.input()) return last_shown;
  // An open item decides the answer alone: if it holds no challenge the result is empty, and the
  // zone and room behind it are not considered.
  if (const std::string item = LogicServices(level).items().ShownItem(); !item.empty()) {
    return ChallengeIn(level, level.ui().GetCurrentInv(), item, InterfaceWidget::DeployMiniHO);
  }
  // Unlike an item, a zone without a challenge falls through to the room below.
  if (const std::string zone = level.navigation().GetCurrentSubRoom(); !zone.empty()) {
    for (const auto& lock : CODE_LOCKS) {
      if (zone == lock.zone && player.obj(lock.panel).input()) return Challenge{lock.flag, zone};
    }
    if (auto inner = ChallengeIn(level, zone, GetObjectName(zone), InterfaceWidget::MiniHO)) return inner;
  }
  const std::string& room = level.room().shown();
  Challenge whole{GetObjectName(room), room};
  // A whole room counts by its prefix as long as it is not won, with no need for a start flag.
  const bool is_challenge = room.starts_with("ho_") || room.starts_with("mg_");
  if (is_challenge && !level.progress().IsEventDone(whole.win_flag())) return whole;
  return std::nullopt;
}

void Solve(Player& player) {
  std::optional<Challenge> challenge;
  player.Settle();
  // The assignment inside the condition keeps the very challenge that ended the wait.
  player.WaitUntil("a search or puzzle on screen", [&] { return (challenge = ChallengeOnScreen(player)).has_value(); });
  const Solver solver = SolverOf(*challenge);
  solver(player, *challenge);
  // Another stem ends the wait too: after a small search is won, the room around it may be
  // reported next.
  player.WaitUntil(challenge->win_flag() + " to be done", [&] {
    const auto shown = ChallengeOnScreen(player);
    return !shown || shown->stem != challenge->stem;
  });
}

}  // namespace playtest
