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
