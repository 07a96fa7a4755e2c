/*
 * Shows cut-scenes, slideshows, story pages, conversations, calls and text boxes over a porch
 * chapter and checks when they accept a press, what they report and whether the input is free
 * afterwards. Most tests open a dialog through the interface, then press or wait with exact times,
 * since much depends on what happens while something fades. Closing is often the callback's own
 * work, so an end is counted in ends_ and must come once even if the player presses twice. Two
 * tests deal with the bar's remarks, which go or stay according to when they were said.
 */
#include <functional>
#include <utility>
#include <vector>

#include "fixtures/porch.h"
#include "levels/common/conversations.h"
#include "levels/common/phone_calls.h"
#include "platform/message_bus.h"
#include "shared/chapter_loader.h"
#include "shared/event_queue.h"
#include "shared/interface/interface.h"
#include "shared/messages.h"

namespace {

class StoryDialogTest : public PorchTest {
 protected:
  Interface& ui() { return level().ui(); }

  // The callback hides the cut-scene itself, as showing one with it leaves that to the callback.
  // Without the hide the scene would stay up and the input would remain held.
  Callback EndVideo() {
    return [this] {
      ++ends_;
      ui().DialogVideoHide();
    };
  }

  int ends_ = 0;
};

TEST_F(StoryDialogTest, ACutSceneOffersItsSkipLateAndTakesItOnce) {
  ui().DialogVideoShow("vid_porch_storm", true, EndVideo(), 3);
  obj("vid_porch_storm").Play();
  // The first scene is still running, so this one must be dropped whole: its name must not replace
  // the active one, and its callback ends the test as failed if it is ever run.
  ui().DialogVideoShow("", false, [] { FAIL() << "a second cut-scene is ignored"; });
  Wait(3.8);
  EXPECT_EQ(ui().GetDialogVideoActive(), "vid_porch_storm");
  EXPECT_FALSE(InputIsFree());
  EXPECT_FALSE(CanReach("obj_int_dialog_video_skip"));
  EXPECT_EQ(obj("txt_int_dialog_video_subtitle").text(), "sub_porch_storm_1");
  EXPECT_EQ(obj("txt_int_dialog_video_subtitle").alp(), 1);
  // At 3.8 seconds the skip was still out of reach and at 4 it must be there, which pins its
  // appearance to the time between.
  Wait(0.2);
  EXPECT_TRUE(CanReach("obj_int_dialog_video_skip"));

  Click("obj_int_dialog_video_skip");
  // Calls the handler directly after the press, as a second press would during the fade. It must
  // not run the callback again.
  ui().DialogVideoSkipClick();
  Wait(0.3);
  // Another hide while the first is under way must neither cut it short nor start it afresh: the
  // scene is still shown at 0.3 seconds and gone at 0.7.
  ui().DialogVideoHide();
  EXPECT_TRUE(ui().IsDialogVideoShown());
  Wait(0.4);
  EXPECT_EQ(ends_, 1);
  EXPECT_EQ(ui().GetDialogVideoActive(), std::nullopt);
  EXPECT_EQ(obj("txt_int_dialog_video_subtitle").alp(), 0);
  EXPECT_TRUE(InputIsFree());
}

// The bar's remark is about the place beneath it. A player who has pressed on to a cut-scene, a conversation, a call
// or a search has read it, so it goes as that comes up, with one that waits; a remark said after that is shown over it.
TEST_F(StoryDialogTest, ARemarkGoesWhenACutSceneAConversationACallOrASearchComesUp) {
  const std::vector<std::pair<const char*, std::function<void()>>> covers{
      {"cut-scene", [this] { ui().DialogVideoShow("vid_porch_storm", true, EndVideo(), 3); }},
      {"conversation", [this] { logic().conversations().DialogCharacterStart({.name = "keeper"}); }},
      {"phone call", [this] { logic().phone_calls().DialogPhoneStart({.name = "sister", .lines = 2}); }},
      {"search", [this] { Goto("ho_crate"); }}};
  for (const auto& [what, cover] : covers) {
    // Each cover starts from a newly opened porch, so nothing of the one before is left on screen.
    Jump("porch");
    ui().BBTShow("str_sample_first");
    Wait(0.5);
    // The first remark is still up, so this one waits behind it. After the cover neither may be
    // visible; if only the first were dropped, the second would come up here.
    ui().BBTShow("str_sample_second");
    Wait(0.1);
    cover();
    Wait(1);
    EXPECT_FALSE(obj("obj_int_blackbartext_impl").visible()) << what;
    ui().BBTShow("str_sample_first");
    Wait(1);
    EXPECT_EQ(obj("obj_int_blackbartext_impl").alp(), 1) << what;
  }
}

// A remark said in the very step that brings the cover up belongs to it, as the line that sends the player into a
// chase.
TEST_F(StoryDialogTest, ARemarkSaidAsACutSceneAConversationACallOrASearchComesUpStaysOverIt) {
  const std::vector<std::pair<const char*, std::function<void()>>> covers{
      {"cut-scene", [this] { ui().DialogVideoShow("vid_porch_storm", true, EndVideo(), 3); }},
      {"conversation", [this] { logic().conversations().DialogCharacterStart({.name = "keeper"}); }},
      {"phone call", [this] { logic().phone_calls().DialogPhoneStart({.name = "sister", .lines = 2}); }},
      {"search", [this] { Goto("ho_crate"); }}};
  for (const auto& [what, cover] : covers) {
    Jump("porch");
    // No time passes between the remark and the cover, which is the one difference from the test
    // above and what makes the remark stay.
    ui().BBTShow("str_sample_second");
    cover();
    Wait(1);
    EXPECT_EQ(obj("obj_int_blackbartext_impl").alp(), 1) << what;
  }
}

TEST_F(StoryDialogTest, ASlideshowTurnsByPressOrByItselfAndKeepsItsLastFrame) {
  int third_frames = 0;
  level().events().AddSubscriber("vid_porch_album_p3", [&] { ++third_frames; });
  ui().DialogVideoShow("vid_porch_album", true, EndVideo(), 0, 3);
  // The press turns to the second page, whose sound must play once. The third is left to come by
  // itself during the wait, and must announce itself once.
  Click("obj_int_dialog_video_input");
  EXPECT_EQ(TimesPlayed("common/audio/aud_porch_album_p2"), 1);
  Wait(10);
  EXPECT_EQ(third_frames, 1);
  // The last page stays in the dialog while the one before has been taken out, so the screen isn't
  // empty before the closing press.
  EXPECT_EQ(obj("vid_porch_album_p3").parent(), obj("int_dialog_video"));
  EXPECT_NE(obj("vid_porch_album_p2").parent(), obj("int_dialog_video"));

  Click("obj_int_dialog_video_input");
  Wait(1);
  EXPECT_EQ(ends_, 1);
  EXPECT_TRUE(InputIsFree());
}

TEST_F(StoryDialogTest, AStoryPageChangesItsTextAndKeepsItsOperations) {
  // Shows the next text without giving any operations. The skip handed over with the first text
  // must survive this, since it is what hides the page at the end.
  const auto turn = [this] { ui().DialogStoryShow("vid_porch_album_p1", "str_porch_keeper_2"); };
  ui().DialogStoryShow(
      "vid_porch_album_p1", "str_porch_keeper_1", turn, [this] { ui().DialogStoryHide(); }, 3);
  Click("obj_int_dialog_story_continue");
  Wait(1);
  EXPECT_EQ(obj("txt_int_dialog_story").text(), "str_porch_keeper_2");
  EXPECT_FALSE(CanReach("obj_int_dialog_story_skip"));
  Click("obj_int_dialog_story_skip");
  Wait(1);
  EXPECT_TRUE(InputIsFree());
}

TEST_F(StoryDialogTest, TheTextBoxClosesEvenWhileItFadesIn) {
  ui().DialogShow("ifo_porch");
  EXPECT_FALSE(InputIsFree());
  // Pressed with no wait after the show, so the box is still fading in; the press must count and
  // not be lost.
  Click(Vec2{20, 20});
  Wait(0.4);
  EXPECT_FALSE(obj("obj_int_dialog_impl").visible());
  EXPECT_TRUE(InputIsFree());
}

TEST_F(StoryDialogTest, TheSceneCompleteDialogShowsThePrizeAndReportsOnce) {
  // Counts the messages in ends_, the same counter that the cut-scenes use.
  const auto heard = platform().bus().Subscribe<Event_DialogHo_Hide>([this](const auto&) { ++ends_; });
  level().chapter().relation("ho_crate").exitroom = "rm_porch";
  Goto("ho_crate");
  ui().DialogHoShow("crate");
  EXPECT_EQ(obj("spr_crate_win").parent(), obj("obj_int_dialog_ho"));
  Click("obj_int_dialog_ho_button");
  // The second press lands while the dialog is already closing. It must not send the message
  // again.
  Click(platform::FIELD_CENTRE);
  Settle();
  EXPECT_EQ(ends_, 1);
  EXPECT_FALSE(ui().IsDialogHoShown());
  EXPECT_TRUE(InputIsFree());
}

}  // namespace
