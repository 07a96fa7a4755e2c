#include "levels/level1/rm_demo/hand_over.h"

#include "levels/common/hints.h"
#include "levels/kit/story_steps.h"
#include "shared/audio.h"
#include "shared/core.h"
#include "shared/event_queue.h"
#include "shared/interface/interface.h"
#include "shared/modes.h"
#include "shared/profile_state.h"

namespace level1 {

using namespace kit;

namespace {

constexpr std::string_view PERFORMANCE_EVENT = "update_performance_mode_demo";

}  // namespace

// The hint only says where the story stands: the room never marks "opn_demo" done.
void HandOver::Init() {
  hints().Add("opn_demo", {.room = name()});
  events().AddSubscriber(
      PERFORMANCE_EVENT, [this] { modes().TurnEffects(*this, {"obj_demo_anims"}); }, name());
}

void HandOver::PreOpen() {
  obj(name()).SetColor({0, 0, 0});
  Run({HideWidgets()});
  ui().InterfaceSetInput(false);
}

void HandOver::Open() {
  events().CallEventHandler(PERFORMANCE_EVENT);
  platform().cursors().Set(platform::Cursor::Default);
  ProgressSlot& story = state().current_slot();
  story.common.chapter = "level2";
  story.common.currentroom.clear();
  story.mask.game = false;
  core().LevelSwitch(story.common.chapter);
}

// Only a room switch runs this; the level switch of Open does not.
void HandOver::PreClose() {
  audio().StopAudio(AudioCategory::Mus, "common/audio/aud_credits_mus", 1);
  audio().StopAudio(AudioCategory::Env, "common/audio/aud_hall_env", 0.5);
}

}  // namespace level1
