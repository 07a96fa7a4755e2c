#include "levels/levels.h"

#include "levels/level1/level1.h"
#include "levels/level2/level2.h"
#include "levels/level3/level3.h"
#include "levels/levelext/levelext.h"
#include "levels/levelscr/levelscr.h"
#include "levels/menu/menu.h"

// The only place that names the start modules.
LevelCatalog GameLevels() {
  return {
      {"menu", menu::Start},         {"level1", level1::Start}, {"level2", level2::Start},
      {"levelext", levelext::Start}, {"level3", level3::Start}, {"levelscr", levelscr::Start},
  };
}

StoryChapters GameStories() {
  const auto flags = [](const std::vector<ProgressRule>& table) {
    std::vector<StoryFlag> flags;
    for (const ProgressRule& rule : table) flags.push_back({rule.flag, rule.prerequisites});
    return flags;
  };
  // The mystery room's table is made from its replays as it starts; as the one chapter of its story it needs none.
  return {
      {"level1", ProgressType::Std, flags(level1::ProgressTable())},
      {"level2", ProgressType::Std, flags(level2::ProgressTable())},
      {"level3", ProgressType::Std, flags(level3::ProgressTable())},
      {"levelext", ProgressType::Ext, flags(levelext::ProgressTable())},
      {"levelscr", ProgressType::Scr, {}},
  };
}
