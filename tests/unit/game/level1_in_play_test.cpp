// What chapter 1's rooms and close-ups do that a script can neither set up nor see.
#include <algorithm>
#include <cmath>

#include "levels/common/hints.h"
#include "levels/level1/level1.h"
#include "levels/level1/level1_inv/toolbox_rules.h"
#include "levels/levels.h"
#include "platform/audio_mixer.h"
#include "platform/debug_log.h"
#include "platform/display.h"
#include "platform/picture.h"
#include "shared/audio.h"
#include "shared/event_queue.h"
#include "shared/interface/interface.h"
#include "shared/level.h"
#include "shared/location.h"
#include "shared/navigation.h"
#include "shared/progress.h"
#include "shared/room_switcher.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;

class Level1InPlay : public GameTest {
 protected:
  Level1InPlay() : GameTest(GameLevels()) {}

  bool Looping(std::string_view sound) {
    return std::ranges::any_of(platform().mixer().loops(),
                               [&](const auto& loop) { return loop.path.ends_with(sound); });
  }
};

// The room's small picture, as the map and the story choice show it, draws the room but none of what a press takes
// away: neither the collectible nor the morphing object, nor an item that lies about, before or after it is taken.
TEST_F(Level1InPlay, TheHillsSmallPictureShowsNothingThatAPressTakesAway) {
  Jump("level1", "get_collect_item_1_1");
  Goto("rm_hill");
  Play("dismiss");
  ASSERT_EQ(level().room().shown(), "rm_hill");
  platform::PictureCatalog& pictures = platform().pictures();
  const platform::Picture& small = *pictures.Find("art/room_hill");
  const auto draws = [&](const std::string& name) {
    const std::string res = obj(name).res();
    return std::ranges::any_of(small.layers, [&](const platform::Layer& layer) { return layer.text == res; });
  };
  pictures.Ready(small);
  EXPECT_TRUE(draws("spr_hill_back"));
  for (const char* passing : {"spr_hill_collect_item", "spr_hill_collect_morph_item", "spr_hill_sidewalk_key"}) {
    ASSERT_TRUE(obj(passing).visible()) << passing;
    EXPECT_FALSE(draws(passing)) << passing;
  }
  Click("spr_hill_collect_item");
  Settle();
  EXPECT_TRUE(draws("spr_hill_back"));
  EXPECT_FALSE(draws("spr_hill_collect_morph_item"));
}

// Taken in an order that is neither the story's, in which a save is rebuilt, nor the alphabet's.
TEST_F(Level1InPlay, TheItemBarComesBackInTheOrderOfTakingAfterARelaunch) {
  Jump("level1", "get_elf_1_1");
  Goto("rm_hill");
  Play(
      "dismiss\n"
      "click gzz_hill_river\nclick spr_river_gatessign_1_1\nclick obj_int_frame_subroom_button_zz_river\n"
      "click gzz_hill_sidewalk\nclick spr_sidewalk_carkey\nclick obj_int_frame_subroom_button_zz_sidewalk\n"
      "click gzz_hill_trunk\nclick vid_trunk_elf\nclick obj_int_frame_subroom_button_zz_trunk\nsettle\n");
  const auto row = [this] { return level().ui().InventoryItems(); };
  ASSERT_THAT(row(), ElementsAre("inv_gatessign_1_1", "inv_carkey", "inv_elf_1_1"));
  Relaunch();
  EXPECT_THAT(row(), ElementsAre("inv_gatessign_1_1", "inv_carkey", "inv_elf_1_1"));
  Goto("rm_hill");
  EXPECT_THAT(row(), ElementsAre("inv_gatessign_1_1", "inv_carkey", "inv_elf_1_1"));

  // A save from before the row was kept comes back in the order of the story.
  state().current_slot().common.inventory.reset();
  Relaunch();
  EXPECT_THAT(row(), ElementsAre("inv_elf_1_1", "inv_gatessign_1_1", "inv_carkey"));
}

// The signs that point the player to the hill's ways out and its close-ups stay out of the room's small picture.
TEST_F(Level1InPlay, TheHillsSmallPictureLeavesOutTheMarksOfItsGates) {
  Jump("level1", "get_star_1_1");
  Goto("rm_hill");
  Play("dismiss");
  ASSERT_TRUE(obj("grm_hill_yard").input());
  platform::PictureCatalog& pictures = platform().pictures();
  const platform::Picture& small = *pictures.Find("art/room_hill");
  pictures.Ready(small);
  ASSERT_FALSE(small.layers.empty());
  for (const platform::Layer& layer : small.layers) {
    EXPECT_FALSE(layer.text.starts_with("art/exit_") || layer.text.starts_with("art/gate_mark")) << layer.text;
  }
}

// A thing dropped on a close-up's gate opens it only when it is used in there; any other flies back to the bar.
TEST_F(Level1InPlay, AThingDroppedOnAGateOpensTheCloseUpOnlyWhereItIsUsed) {
  Jump("level1", "use_carkey");
  Goto("rm_hill");
  Play("dismiss");
  ASSERT_THAT(level().ui().InventoryItems(), testing::IsSupersetOf({"inv_carkey", "inv_elf_1_1"}));
  const Vec2 slot = obj("inv_elf_1_1").ScreenPos();
  Play("drag inv_elf_1_1 gzz_hill_cabin\nsettle");
  EXPECT_EQ(level().navigation().GetCurrentSubRoom(), "");
  EXPECT_EQ(obj("inv_elf_1_1").ScreenPos(), slot);

  Play("drag inv_carkey gzz_hill_cabin\nsettle");
  EXPECT_EQ(level().navigation().GetCurrentSubRoom(), "zz_cabin");
  EXPECT_FALSE(level().progress().IsEventDone("use_carkey")) << "the gate opens the close-up, and uses nothing";
  EXPECT_THAT(level().ui().InventoryItems(), testing::Contains("inv_carkey"));
}

// The car can be left with the disk still on its seat after the glove box's search: back in the car, the compartment is
// drawn as picked over, not full of things to look for.
TEST_F(Level1InPlay, TheGloveBoxIsDrawnEmptiedOnceItsSearchIsDone) {
  Jump("level1", "use_ordersymbol", [](ProfileState& state) { state.current_slot().flags["get_disk"] = {}; });
  Goto("rm_hill");
  Play("dismiss\nclick gzz_hill_cabin\nsettle");
  ASSERT_EQ(level().navigation().GetCurrentSubRoom(), "zz_cabin");
  EXPECT_EQ(obj("spr_cabin_compartment_searched").alp(), 1);
}

TEST_F(Level1InPlay, TheHandOverRoomFreezesItsEffectsInReducedModeAndHandsOver) {
  for (const auto mode : {platform::PerformanceMode::Reduced, platform::PerformanceMode::Full}) {
    Jump("level1");
    const common_impl::HintRecord* hint = logic().hints().Find("opn_demo");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->room, "rm_demo");
    EXPECT_TRUE(hint->zz.empty() && hint->use_place.empty() && hint->get_obj.empty());

    platform().display().SetPerformanceMode(mode);
    std::optional<bool> effects_on;
    level().events().AddSubscriber(
        "update_performance_mode_demo", [&] { effects_on = obj("obj_demo_anims").active(); }, "rm_demo");
    Goto("rm_demo");
    Settle();
    EXPECT_EQ(effects_on, mode == platform::PerformanceMode::Full);
    EXPECT_EQ(read_state().current_slot().common.chapter, "level2");
  }
}

// A room switch away from it, which the level switch forestalls in play, ends the credits' music and the hall's sound.
TEST_F(Level1InPlay, TheHandOverRoomStopsTheCreditsWhenLeft) {
  Jump("level1");
  level().audio().PlayAudio(AudioCategory::Mus, "common/audio/aud_credits_mus", true);
  level().audio().PlayAudio(AudioCategory::Env, "common/audio/aud_hall_env", true);
  ASSERT_TRUE(Looping("aud_credits_mus") && Looping("aud_hall_env"));
  level().FindLocation("rm_demo")->PreClose();
  EXPECT_FALSE(Looping("aud_credits_mus") || Looping("aud_hall_env"));
}

// A tip's arrow stands off its target and points back at it: at angle 0 it points up, and a larger angle turns it
// counter-clockwise, so one placed above its target has to point down.
TEST(Level1Tutorial, EveryArrowPointsAtItsTarget) {
  for (const auto& [page, tip] : level1::TutorialPages()) {
    for (const auto& arrow : tip.arrows) {
      if (arrow.target.empty()) continue;
      const double along = (-std::sin(arrow.ang) * -arrow.pos_x) + (-std::cos(arrow.ang) * -arrow.pos_y);
      EXPECT_GT(along, 0.7 * std::hypot(arrow.pos_x, arrow.pos_y)) << page << " at " << arrow.target;
    }
  }
}

// A piece that runs into another with no barrier between them says which way it was pushed, in the trace.
TEST_F(Level1InPlay, TheToolboxTracesABumpWithoutABarrier) {
  using Board = level1::ToolboxBoard;
  int piece = 0;
  Board::Cell step;
  for (int candidate = 1; candidate <= Board::PIECES && !piece; ++candidate) {
    for (const Board::Cell way : {Board::Cell{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
      Board board;
      const Board::Attempt attempt = board.Move(candidate, way);
      if (attempt.outcome == Board::Outcome::Occupied && attempt.barrier == 0) {
        piece = candidate;
        step = way;
        break;
      }
    }
  }
  ASSERT_NE(piece, 0);

  Play("jump level1 use_disk\ndismiss\nclick inv_toolbox\ndrag inv_disk obj_toolbox_use_disk\ndismiss");
  std::vector<std::string> trace;
  platform().log().SetSink([&](std::string_view line) { trace.emplace_back(line); });
  Drag(Join("spr_toolbox_mmg_obj_", piece), Vec2(step.column * 40, step.row * 40));
  Settle();
  EXPECT_THAT(trace, ElementsAre("dir", Join(step.row), Join(step.column)));
}

// The star globe's slider is taken by its ring as well as by its plate; the pin pricks as soon as its head is pressed.
TEST_F(Level1InPlay, TheStarGlobesRingDragsTheSliderAndThePinsHeadPricksAtItsPress) {
  Play(
      "jump level1 use_globeelement\nclick gzz_study_starglobe\nsettle\n"
      "drag inv_globeelement obj_starglobe_use_globeelement\nsettle");
  const Vec2 ring = obj("spr_starglobe_mmg_target").ScreenPos();
  Press(ring);
  MoveTo(ring + Vec2(-70, 0));
  Release();
  Settle();
  EXPECT_NEAR(obj("spr_starglobe_mmg_slider").pos().x, -70, 0.001);
  EXPECT_EQ(obj("vid_starglobe_phase_1_star_1").alp(), 1);

  Press(obj("spr_starglobe_mmg_slider_pin_light").ScreenPos());
  Settle();
  EXPECT_EQ(obj("vid_starglobe_phase_1_star_1").alp(), 0);
  Release();
  Settle();
  EXPECT_NEAR(obj("spr_starglobe_mmg_slider").pos().x, -70, 0.001);
}

}  // namespace
