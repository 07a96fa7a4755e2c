#include "levels/common/logic_start.h"

#include "levels/common/back_key.h"
#include "levels/common/conversations.h"
#include "levels/common/hints.h"
#include "levels/common/map_marks.h"
#include "levels/common/mask_switch.h"
#include "levels/common/puzzles.h"
#include "levels/common/scene_actions.h"
#include "levels/common/searches.h"
#include "levels/common/tutorial.h"
#include "shared/level.h"

namespace common_impl {

void StartLogic(Level& level) {
  level.hints().Init();
  level.puzzles().Init();
  level.map_marks().Init();
  level.tutorial().Init();
  level.searches().Init();
  level.back_key().Init();
  level.conversations().Init();
  AddMaskNotices(level);
  DefineSceneActions(level);
}

}  // namespace common_impl
