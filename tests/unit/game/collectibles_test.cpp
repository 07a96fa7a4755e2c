/*
 * Takes the porch's collectibles and follows them into the saved state, the counters and the
 * notices that slide in. The taking tests press the objects and then compare the stored names,
 * counts and flags, while the notice tests call the level's interface directly and step time with
 * Wait. Those waits are tuned to the length of the notices' slides and stays, so a change to such
 * a length has to be followed here. The wide-screen tests at the end check only where the notices
 * stand.
 */
#include "levels/common/collectibles.h"

#include "fixtures/porch.h"
#include "levels/common/achievements.h"
#include "levels/common/conversations.h"
#include "platform/display.h"
#include "shared/core.h"
#include "shared/interface/interface.h"
#include "shared/navigation.h"
#include "shared/room_switcher.h"

namespace {

using testing::ElementsAre;

class CollectibleTest : public PorchTest {
 protected:
  // The closing second gives the taken objects time to disappear, which ExpectAllGone relies on.
  void TakeAll() {
    for (const char* target : {"spr_porch_collect_item", "obj_porch_get_morph", "spr_porch_collect_2"}) Click(target);
    Wait(1);
  }

  void ExpectAllGone() {
    for (const char* name : {"obj_porch_collect", "obj_porch_morph", "spr_porch_collect_2"}) {
      EXPECT_FALSE(obj(name).Exists()) << name;
    }
  }
};

TEST_F(CollectibleTest, ThePicturesKeepChangingPlaces) {
  for (int cycle = 0; cycle < 2; ++cycle) {
    // The wait ends as soon as the collectible reaches 0, and the replacement must already be at 1
    // by then, so the two fades have to finish together. The second cycle shows that the exchange
    // repeats.
    WaitUntil("the replacement", [this] { return obj("obj_porch_collect_item").alp() == 0; });
    EXPECT_EQ(obj("obj_porch_replace_item").alp(), 1);
    WaitUntil("the collectible", [this] { return obj("obj_porch_collect_item").alp() == 1; });
    EXPECT_EQ(obj("obj_porch_replace_item").alp(), 0);
  }
}

TEST_F(CollectibleTest, WhatIsTakenStaysTakenWhenTheStoryBeginsAgain) {
  TakeAll();
  ExpectAllGone();
  EXPECT_THAT(state().collect.objects_name, ElementsAre("1_1"));
  EXPECT_EQ(obj("spr_int_button_collectibles2_icon").res(), "assets/interface/int_collect_2/3/10");
  EXPECT_TRUE(logic().achievements().IsEarned("get_collect_1"));
  EXPECT_TRUE(logic().achievements().IsEarned("get_star_collect_1"));

  // Only the slot's flags are cleared, as for a new story, while the lists of taken names stay.
  // The reload has to remove the objects and set the flag of 1_1 again from those lists alone.
  state().current_slot().flags.clear();
  state().morph.objects_name.push_back("2_1");  // of a chapter that is not loaded
  level().core().LevelSwitch("porch");
  Wait(2);
  ExpectAllGone();
  EXPECT_TRUE(state().current_slot().flags["get_collect_morph_item_1_1"].done);
  EXPECT_FALSE(state().current_slot().flags.contains("get_collect_morph_item_2_1"));
}

TEST_F(CollectibleTest, AMorphingObjectCountsOnceAndReplacesNoStoredName) {
  // The count of 0 disagrees with the one stored name. Writing the new name at index 0 would
  // overwrite "4_2", so it has to be appended.
  state().morph = {.objects_count = 0, .objects_name = {"4_2"}};
  Click("obj_porch_get_morph");
  // The second press goes to the place on the screen instead of the name, and must not count the
  // object again.
  Click(obj("obj_porch_get_morph").ScreenPos());
  EXPECT_THAT(state().morph.objects_name, ElementsAre("4_2", "1_1"));
  EXPECT_EQ(state().achievements.count["get_morph_collect"], 1);
}

TEST_F(CollectibleTest, AResetForgetsOneStoryOnly) {
  TakeAll();
  // Std comes last because the finds belong to it: the resets of Scr and Ext have to leave
  // everything, and only the third round may clear it.
  for (const ProgressType story : {ProgressType::Scr, ProgressType::Ext, ProgressType::Std}) {
    logic().collectibles().CollectReset(story);
    logic().collectibles().MorphReset(story);
    logic().collectibles().Collectibles2Reset(story);
    const bool kept = story != ProgressType::Std;
    EXPECT_EQ(state().collect.done.contains("get_collect_item_1_1"), kept);
    EXPECT_EQ(state().morph.objects_count, kept ? 1 : 0);
    EXPECT_EQ(logic().collectibles().IsGetCollect("get_collect_2_3_10"), kept);
  }
}

TEST_F(CollectibleTest, TheMorphCounterRollsToTheNewTotal) {
  const auto digits = [this] {
    return obj("txt_int_button_morph_num_coins_scores").text() + obj("txt_int_button_morph_num_coins_unit").text();
  };
  level().ui().ShowMorph(19);
  Wait(0.8);  // in mid-roll
  // A new total during a roll first brings the old one to its end, so the digits read 19 at once
  // and reach 20 only after the next roll.
  level().ui().ShowMorph(20);
  EXPECT_EQ(digits(), "19");
  Wait(2);
  EXPECT_EQ(digits(), "20");
  // Two children are left in the crop, so the interrupted roll must not leave spare digits behind.
  EXPECT_EQ(obj("obj_int_button_morph_button_crop").children().size(), 2);
}

TEST_F(CollectibleTest, TheNoticeWaitsUnderThePointerAndLeadsOutOfAZoneToItsPage) {
  level().navigation().GotoSubRoom("zz_mat");
  Settle();
  level().ui().ShowCollectible("1_1");
  Wait(1);
  Hover("obj_int_button_collectibles_button");
  // Five seconds is longer than the notice stays by itself, about 2.6 from its call by the next
  // test's figures, so only the pointer can be holding it.
  Wait(5);
  Click("obj_int_button_collectibles_button");
  Wait(3);
  EXPECT_EQ(level().room().shown(), "rm_collectibles");
  EXPECT_FALSE(level().navigation().IsInSubRoom());
  EXPECT_FALSE(level().ui().IsInputLocked());
}

// The achievement notice locks the input while it slides, and its blocker covers the pointer for a moment: the
// collectible notice under the pointer still waits, and goes its way once the pointer has left, locked or not.
TEST_F(CollectibleTest, TheNoticeWaitsUnderThePointerWhateverLockAnotherNoticeSets) {
  const Obj panel = obj("obj_int_button_collectibles");
  const Vec2 elsewhere{512, 384};
  for (const bool leaves_under_lock : {false, true}) {
    SCOPED_TRACE(leaves_under_lock ? "left under the lock" : "left once free");
    level().ui().ShowCollectible("1_1");
    Wait(2.4);  // a fifth of a second of its wait is left
    Hover("obj_int_button_collectibles_button");
    level().ui().ShowAchievements("get_collect_1");
    ASSERT_TRUE(level().ui().IsInputLocked());
    if (leaves_under_lock) {
      // Short enough to fall within the achievement's lock, which the assertion after the move
      // confirms; otherwise this round would only repeat the other one.
      Wait(0.1);
      MoveTo(elsewhere);
      ASSERT_TRUE(level().ui().IsInputLocked());
    } else {
      Wait(4);  // the achievement's slide in, its stay and its slide out
      EXPECT_FALSE(level().ui().IsInputLocked());
      EXPECT_TRUE(panel.visible());
      EXPECT_EQ(panel.pos().x, 100);
      MoveTo(elsewhere);
    }
    // Covers the fifth of a second still left of the wait and then the slide out.
    Wait(1.5);
    EXPECT_FALSE(panel.visible());
    Wait(4);
  }
}

TEST_F(CollectibleTest, InTheFirstChapterTheNoticeGoesWithItsTutorialPage) {
  state().gamemode = GameMode::Hardcore;  // in which a page counts as read at once
  state().current_slot().common.chapter = "level1";
  state().current_slot().flags["see_tutorial"] = {
      .start = true, .state = TutorialState{.pages = {{"tutorial_page_9", {.posx = 512, .posy = 384}}}}};
  level().ui().ShowMorph(1);
  // The notice has to go together with the page, which counts as read at once in this mode.
  Wait(1.5);
  EXPECT_FALSE(obj("obj_int_button_morph").visible());
}

TEST_F(CollectibleTest, TheNoticeDoesNotLeadOutOfAConversation) {
  logic().conversations().DialogCharacterStart({.name = "keeper"});
  level().ui().ShowCollectible("1_1");
  Wait(1);
  Click("obj_int_button_collectibles_button");
  // As long as the wait after which the same press has led to the collectibles page in the zone
  // test, so a switch of rooms would show by now.
  Wait(3);
  EXPECT_EQ(level().room().shown(), "rm_porch");
}

// Each notice follows its edge of a wide screen, but its "_other" part keeps its place in the field.
class WideCollectibleTest : public CollectibleTest {
 protected:
  // The extra width over the field of 1024 is 342, and half of it, 171, is how far each notice
  // moves towards its edge.
  WideCollectibleTest() { options().width = 1366; }
};

TEST_F(WideCollectibleTest, EachNoticeKeepsAPartInItsPlaceInTheField) {
  const std::pair<std::string, double> notices[] = {{"int_achievements", -171},
                                                    {"int_button_collectibles", -171},
                                                    {"int_button_collectibles2", 171},
                                                    {"int_button_morph", -171}};
  const auto expect_placed = [&](double offset) {
    for (const auto& [notice, edge] : notices) {
      // The edge gives the sign: an offset of 171 yields -171 or 171, and an offset of 0 yields 0
      // for either side.
      EXPECT_EQ(obj(notice).pos().x, edge * offset / 171) << notice;
      // The part has to be shifted against its notice by the same amount, so that its place on the
      // screen stays at 0 in both modes.
      EXPECT_EQ(obj(Join("obj_", notice, "_other")).ScreenPos().x, 0) << notice;
    }
  };
  expect_placed(171);
  platform().display().SetWidescreen(false);
  expect_placed(0);
  platform().display().SetWindowSize({1366, 768});
  platform().display().SetWidescreen(true);
  expect_placed(171);
}

}  // namespace
