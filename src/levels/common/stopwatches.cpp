/*
 * Times puzzles and searches with timer objects in the scene, and turns the times and the use of
 * help into achievements. Start creates or resumes a stopwatch, Stop pauses it and saves its time
 * in the progress entry, and Finish reads and deletes it. For searches, PassingHoCheck adds one
 * more timer per find, numbered through finds_. The name given to a stopwatch is also that of its
 * "win_" entry, which ties the saved time to the right record.
 */
#include "levels/common/stopwatches.h"

#include <utility>

#include "levels/common/achievements.h"
#include "levels/common/puzzles.h"
#include "platform/phone_bridge.h"
#include "shared/audio.h"
#include "shared/interface/interface.h"
#include "shared/navigation.h"
#include "shared/progress.h"
#include "shared/room_switcher.h"
#include "shared/touch.h"

namespace common_impl {
namespace {

constexpr double MINUTE = 60;
constexpr double STREAK_LIMIT = 3 * MINUTE;
constexpr double SLOW_SEARCH = 10 * MINUTE;

// So many finds within as many seconds.
constexpr std::pair<int, std::string_view> QUICK_FINDS[] = {{3, "ho_three_obj_three"}, {5, "ho_five_obj_five"}};

}  // namespace

// Only builds a handle from the name; the timer itself may not exist, so callers ask Exists()
// first.
Obj Stopwatches::Stopwatch(std::string_view name) const { return obj(Join("tmr_achiev_", name)); }

// `button` selects the field to read, skip_clk for puzzles and hint_clk for searches. Without an
// entry no help was used.
bool Stopwatches::HadHelp(std::string_view name, bool ProgressEntry::*button) const {
  const ProgressEntry* record = progress().Find(Join("win_", name));
  return record && record->*button;
}

void Stopwatches::Start(const Context& context) {
  const Obj stopwatch = Stopwatch(context.name);
  if (stopwatch.Exists()) {
    stopwatch.SetPlaying(true);
    return;
  }
  const ProgressEntry* record = progress().Find(Join("win_", context.name));
  // A new timer goes on from the time that Stop saved, so leaving and coming back does not reset
  // the clock. Its find count does start again, whereas a resumed timer keeps it.
  scene().Create(Kind::Timer, stopwatch.name(), context.owner).StartStopwatch(record ? record->time_passing : 0);
  finds_.erase(context.name);
}

void Stopwatches::Stop(std::string_view name) {
  const Obj stopwatch = Stopwatch(name);
  if (!stopwatch.Exists()) return;
  stopwatch.SetPlaying(false);
  if (ProgressEntry* record = progress().FindToChange(Join("win_", name))) record->time_passing = stopwatch.time();
}

std::optional<double> Stopwatches::Finish(std::string_view name) {
  const Obj stopwatch = Stopwatch(name);
  if (!stopwatch.Exists()) return std::nullopt;
  // The time has to be read before the timer is deleted.
  const double seconds = stopwatch.time();
  stopwatch.Delete();
  return seconds;
}

void Stopwatches::PassingMgStart(std::string_view name) {
  const std::string host = navigation().IsInSubRoom() ? navigation().GetCurrentSubRoom() : room().shown();
  Start({name.empty() ? GetObjectName(host) : std::string(name), obj(host)});
}

void Stopwatches::PassingMgStop(std::string_view name) {
  Stop(name.empty() ? GetObjectName(room().shown()) : std::string(name));
}

void Stopwatches::PassingMgWin(std::string_view name) {
  audio().PlaySfx("common/audio/aud_mg_win");
  if (name.empty()) name = puzzles().current();
  const bool skipped = HadHelp(name, &ProgressEntry::skip_clk);
  if (!skipped) achievements().CountWinMg();
  if (port().inDevices()) {
    // The exchange clears skip_mg while reporting it, so one skip is not reported again with the
    // next puzzle.
    platform().phone().SendUsageEvent(platform::UsageEvent::PuzzleWon, name, std::exchange(port().skip_mg, false));
  }
  // Runs for a skipped puzzle too, as this is what removes its timer; the skip only bars the
  // achievement.
  const std::optional<double> seconds = Finish(name);
  if (seconds && *seconds <= MINUTE && !skipped) achievements().GiveAchiev("mg_one_min");
}

// The innermost search wins: an item close-up, then a zone, then the room. "deploy_inv_sack" loses
// one prefix to give the owner "inv_sack" and another to give "mini_ho_sack", the name under which
// SmallSearches keeps its record.
Stopwatches::Context Stopwatches::SearchContext() const {
  if (const std::string close_up = ui().GetCurrentInv(); !close_up.empty()) {
    const std::string item = GetObjectName(close_up);
    return {Join("mini_ho_", GetObjectName(item)), obj(item)};
  }
  if (const std::string zone = navigation().GetCurrentSubRoom(); !zone.empty()) {
    return {Join("mini_ho_", GetObjectName(zone)), obj(zone)};
  }
  return {GetObjectName(room().shown()), obj(room().shown())};
}

void Stopwatches::PassingHoStart() { Start(SearchContext()); }

void Stopwatches::PassingHoStop() { Stop(SearchContext().name); }

void Stopwatches::PassingHoCheck() {
  const auto [name, owner] = SearchContext();
  if (!Stopwatch(name).Exists()) return;
  const auto since_find = [&](int earlier_finds) { return Stopwatch(Join(name, "_", earlier_finds)); };

  const int finds = ++finds_[name];
  // The suffix is the number of finds before this one, so the timer started by find 2 of "drawer"
  // ends in "drawer_1".
  scene().Create(Kind::Timer, since_find(finds - 1).name(), owner).StartStopwatch(0);
  // For the run of three, find 3 reads the search's own stopwatch. Find 4 reads the timer with
  // suffix 4 - 3 = 1, started by find 2, and so spans finds 2, 3 and 4.
  for (const auto& [run, achievement] : QUICK_FINDS) {
    if (finds < run) continue;
    // The first run of a search is timed from the search's start, and later ones from their first find.
    const Obj clock = finds == run ? Stopwatch(name) : since_find(finds - run);
    if (clock.time() <= run) achievements().GiveAchiev(achievement);
  }
}

void Stopwatches::PassingHoWin() {
  const std::string name = SearchContext().name;
  if (!HadHelp(name, &ProgressEntry::hint_clk)) achievements().CountWinHo();
  const std::optional<double> seconds = Finish(name);
  // An untimed search still counts as a win above, but leaves the streak alone.
  if (!seconds) return;
  // Called for slow wins as well, with false. A win in 45 seconds passes true and earns
  // "ho_one_min", one in 200 passes false and earns neither time achievement, and one in 700 earns
  // "ho_ten_min".
  achievements().CountHoStreak(*seconds <= STREAK_LIMIT);
  if (*seconds > SLOW_SEARCH) achievements().GiveAchiev("ho_ten_min");
  if (*seconds < MINUTE) achievements().GiveAchiev("ho_one_min");
}

void Stopwatches::PassingMgWinScr(std::string_view name) {
  if (name.empty()) name = puzzles().current();
  // Here only a skip matters; no stopwatch is read or removed.
  if (!HadHelp(name, &ProgressEntry::skip_clk)) achievements().CountWinScr(name);
}

void Stopwatches::PassingHoWinScr(std::string_view name) {
  achievements().CountWinScr(name.empty() ? GetObjectName(room().shown()) : std::string(name));
}

}  // namespace common_impl
