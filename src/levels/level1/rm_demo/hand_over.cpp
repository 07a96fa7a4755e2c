#include "levels/level1/rm_demo/hand_over.h"
#include "levels/kit/story_steps.h"
#include "shared/core.h"
#include "shared/interface/interface.h"
#include "shared/profile_state.h"

namespace level1 {

using namespace kit;

void HandOver::PreOpen() {
  Run({HideWidgets()});
  ui().InterfaceSetInput(false);
}

void HandOver::Open() {
  platform().cursors().Set(platform::Cursor::Default);
  ProgressSlot& story = state().current_slot();
  story.common.chapter = "level2";
  story.common.currentroom.clear();
  story.mask.game = false;
  core().LevelSwitch(story.common.chapter);
}

}  // namespace level1
