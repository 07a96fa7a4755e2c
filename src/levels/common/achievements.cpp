/*
 * Counts what the player has done, awards achievements when a counter reaches a row's threshold,
 * and shows their notices one after another. The public counting methods go through `Count` to
 * `GiveAchiev`, which writes to the profile state and queues the name; `CheckAnimAchiev` empties
 * the queue on a timer. Awards without a counter go to `GiveAchiev` directly.
 */
#include "levels/common/achievements.h"

#include <algorithm>

#include "shared/interface/interface.h"
#include "shared/profile_state.h"
#include "shared/timers.h"

namespace common_impl {
namespace {

constexpr double NOTICE_INTERVAL = 0.5;

// The name is the key in the profile, so renaming a row makes an earned achievement look unearned.
// Names and picture numbers must stay unique, since both lookups return the first match.
constexpr AchievementEntry ACHIEVEMENTS[] = {
    {"not_skip_mg_1", "win_mg", 3, 21},
    {"not_skip_mg_2", "win_mg", 5, 20},
    {"not_skip_mg_3", "win_mg", 10, 19},
    {"not_skip_mg_4", "win_mg", 27, 18},
    {"not_skip_ho_1", "win_ho", 3, 6},
    {"not_skip_ho_2", "win_ho", 5, 8},
    {"not_skip_ho_3", "win_ho", 10, 22},
    {"not_skip_ho_4", "win_ho", 16, 7},
    {"ho_three_1", "ho_3", 3, 5},
    {"ho_three_2", "ho_3", 5, 1},
    {"ho_three_3", "ho_3", 10, 4},
    {"ho_three_obj_three", "", 1, 10},
    {"ho_five_obj_five", "", 1, 9},
    {"ho_ten_min", "", 1, 3},
    {"ho_one_min", "", 1, 13},
    {"mg_one_min", "", 1, 17},
    {"get_collect_1", "get_collect", 1, 2},
    {"get_collect_2", "get_collect", 12, 12},
    {"get_morph_collect", "get_morph_collect", 26, 11},
    {"get_star_collect_1", "get_star_collect", 1, 15},
    {"get_star_collect_2", "get_star_collect", 40, 16},
    {"win_secret_4", "win_secretroom", 29, 14},
};

}  // namespace

std::span<const AchievementEntry> Achievements::List() { return ACHIEVEMENTS; }

int Achievements::GetPosAchiev(std::string_view name) {
  const auto found = std::ranges::find(ACHIEVEMENTS, name, &AchievementEntry::name);
  return found == std::end(ACHIEVEMENTS) ? -1 : found->picture;
}

std::optional<std::string_view> Achievements::GetNameAchiev(int picture) {
  const auto found = std::ranges::find(ACHIEVEMENTS, picture, &AchievementEntry::picture);
  if (found == std::end(ACHIEVEMENTS)) return std::nullopt;
  return found->name;
}

std::string Achievements::Icon(int picture) {
  return Join("assets/levels/menu/rm_achievements/layers/icon/award_", picture);
}

bool Achievements::IsEarned(std::string_view name) const {
  const auto& done = read_state().achievements.done;
  const auto found = done.find(name);
  return found != done.end() && found->second;
}

// It is recorded at once, for the level may end before its notice has had its turn.
void Achievements::GiveAchiev(std::string_view name) {
  if (IsEarned(name)) return;
  state().achievements.done[std::string(name)] = true;
  unannounced_.emplace_back(name);
  // While a notice is fresh, the running timer will come to the new name by itself.
  if (!announcing_) CheckAnimAchiev();
}

void Achievements::CheckAnimAchiev() {
  // Two awards at once give notices at 0 and 0.5 s; the call at 1 s finds the queue empty and
  // clears the flag.
  announcing_ = !unannounced_.empty();
  if (!announcing_) return;
  ui().ShowAchievements(unannounced_.front());
  unannounced_.pop_front();
  timers().NamedTimer("tmr_int_achievement_give").StartTimer(NOTICE_INTERVAL, [this] { CheckAnimAchiev(); });
}

void Achievements::Count(std::string_view counter) {
  // A counter not seen before starts at 0, so this makes it 1.
  const int count = ++state().achievements.count[std::string(counter)];
  for (const AchievementEntry& entry : ACHIEVEMENTS) {
    // Equality awards a row at one step only: `win_mg` reaching 5 gives `not_skip_mg_2` alone.
    if (entry.counter == counter && entry.threshold == count) GiveAchiev(entry.name);
  }
}

void Achievements::CountGetCollect() { Count("get_collect"); }
void Achievements::CountGetMorphCollect() { Count("get_morph_collect"); }
void Achievements::CountGetCollect2() { Count("get_star_collect"); }
void Achievements::CountWinMg() { Count("win_mg"); }
void Achievements::CountWinHo() { Count("win_ho"); }

void Achievements::CountHoStreak(bool fast) {
  if (fast) {
    Count("ho_3");
  } else {
    // Fast, fast, slow, fast leaves the count at 1, so `ho_three_1` needs three in a row.
    state().achievements.count["ho_3"] = 0;
  }
}

void Achievements::CountWinScr(std::string_view name) {
  auto& counted = state().achievements.win_secretroom_objects_name;
  // A repeated win returns before `Count`, so `win_secret_4` takes 29 different names.
  if (std::ranges::count(counted, name) > 0) return;
  counted.emplace_back(name);
  Count("win_secretroom");
}

}  // namespace common_impl
