/*
 * Initialises the logic services of a level one after another, then adds the mask notices and
 * defines the scene actions. The LogicServices made here is only a short-lived view; the services
 * themselves are held by the level.
 */
#include "levels/common/logic_start.h"

#include "levels/common/back_key.h"
#include "levels/common/conversations.h"
#include "levels/common/hints.h"
#include "levels/common/map_marks.h"
#include "levels/common/mask_switch.h"
#include "levels/common/module.h"
#include "levels/common/puzzles.h"
#include "levels/common/scene_actions.h"
#include "levels/common/searches.h"
#include "levels/common/tutorial.h"
#include "shared/level.h"

namespace common_impl {

void StartLogic(Level& level) {
  const LogicServices logic(level);
  logic.hints().Init();
  logic.puzzles().Init();
  logic.map_marks().Init();
  logic.tutorial().Init();
  logic.searches().Init();
  logic.back_key().Init();
  logic.conversations().Init();
  AddMaskNotices(level);
  DefineSceneActions(level);
}

}  // namespace common_impl
