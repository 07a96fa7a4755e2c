#pragma once

#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "levels/common/module.h"

// Its texts are "str_achievements_name_<name>" and "str_achievements_description_<name>".
struct AchievementEntry {
  std::string_view name;
  std::string_view counter;  // empty for one that is awarded directly
  int threshold = 1;
  int picture = 0;  // from 1; also its place on the achievements page
};

namespace common_impl {

// What the profile has earned, the counters that lead there, and the queue of notices.
class Achievements : public Module {
 public:
  using Module::Module;

  static std::span<const AchievementEntry> List();
  static int GetPosAchiev(std::string_view name);  // -1 for an unknown name
  static std::optional<std::string_view> GetNameAchiev(int picture);
  // The resource of an achievement's picture, 100 x 100.
  static std::string Icon(int picture);

  bool IsEarned(std::string_view name) const;
  // Awards it, unless the profile has it.
  void GiveAchiev(std::string_view name);

  void CountGetCollect();
  void CountGetMorphCollect();
  void CountGetCollect2();  // a photo fragment
  void CountWinMg();        // a puzzle won without skipping
  void CountWinHo();        // a search won without a hint
  // A fast search lengthens the streak, and a slow one ends it.
  void CountHoStreak(bool fast);
  // A replay won in the mystery room; each counts once.
  void CountWinScr(std::string_view name);

 private:
  void Count(std::string_view counter);
  void CheckAnimAchiev();

  std::deque<std::string> unannounced_;
  bool announcing_ = false;  // the last notice is too fresh to be replaced
};

}  // namespace common_impl
