/*
 * Drives the text overlays through the ui() calls the game uses and reads the results from scene
 * objects by name. Waits are the backbone: each overlay runs on time, so a check holds only at its
 * moment in the sequence, and changing one Wait shifts every later step of that test. Most tests
 * run on the fixture level, while those built on GameTest choose their level tables themselves,
 * before the first Jump.
 */
#include "fixtures/overlay_test.h"
#include "levels/levels.h"
#include "platform/audio_mixer.h"
#include "platform/messages.h"
#include "platform/module_loader.h"
#include "shared/interface/loading_shell.h"
#include "shared/interface/tutorial_box.h"
#include "shared/messages.h"
#include "shared/progress.h"

namespace {

using TextOverlays = OverlayTest;

// The second request comes 0.2 s after the first. At 0.3 s after the second the popup is still
// hidden, and by 0.4 s its text is in place with the parameters 2 and 5 filled in.
TEST_F(TextOverlays, ThePopupShowsTheLastRequestAfterItsDelay) {
  Jump("fixture");
  ui().PopupShow("str_sample_first");
  Wait(0.2);
  ui().PopupShow("str_sample_third", {"2", "5"});
  Wait(0.3);
  EXPECT_FALSE(obj("obj_int_popup_impl").visible());
  Wait(0.1);
  EXPECT_EQ(obj("txt_int_popup").shown_text(), "Found 2 of 5");

  // A hide must also cancel a request that is still waiting; the 1 s wait is well past the delay,
  // so a request left behind would show.
  ui().PopupShow("str_sample_first");
  ui().PopupHide();
  Wait(1);
  EXPECT_FALSE(obj("obj_int_popup_impl").visible());
}

TEST_F(TextOverlays, ThePopupKeepsInsideTheScreen) {
  Jump("fixture");
  // Pointers close to the left and right edges, at mid-height and near the top, where a plate at a
  // fixed offset would overrun. The bottom edge is not checked.
  for (const Vec2 pointer : {Vec2{5, 400}, {1020, 400}, {5, 5}, {1020, 5}}) {
    Hover(pointer);
    ui().PopupShow("str_sample_second");
    Wait(1);
    const Rect plate = *obj("grd_int_popup").ScreenBounds();
    EXPECT_TRUE(plate.x >= 0 && plate.y >= 0 && plate.x + plate.w <= 1024) << pointer.x << ", " << pointer.y;
    // Pushing the plate back onto the screen must not slide it under the pointer.
    EXPECT_FALSE(plate.Contains(pointer));
  }
}

TEST_F(TextOverlays, OnlyTheLatestWaitingCaptionIsShownAndAHideDropsIt) {
  Jump("fixture");
  // The first caption shows at once; the other two compete for one waiting place, so
  // str_sample_third is overwritten and never follows.
  for (const char* text : {"str_sample_first", "str_sample_third", "str_sample_second"}) ui().BBTShow(text);
  EXPECT_EQ(obj("txt_int_blackbartext").text(), "str_sample_first");
  Wait(1);
  EXPECT_EQ(obj("txt_int_blackbartext").text(), "str_sample_second");
  Click("obj_int_blackbartext_transpanent");
  Wait(1);
  EXPECT_FALSE(obj("obj_int_blackbartext_impl").visible());

  ui().BBTShow("str_sample_first");
  ui().BBTShow("str_sample_second");
  ui().BBTHide();
  Wait(1);
  EXPECT_FALSE(obj("obj_int_blackbartext_impl").visible());

  ui().BBTShow("str_sample_first");
  Wait(4);
  EXPECT_TRUE(obj("obj_int_blackbartext_impl").visible());
  Wait(20);
  EXPECT_FALSE(obj("obj_int_blackbartext_impl").visible()) << "a caption that is left alone goes by itself";
}

TEST_F(TextOverlays, ATutorialPageWaitsForTheOpenBoxAndTakesItsArrowsAway) {
  Jump("fixture");
  // The arrow becomes a child of its target, which is why its parent's name is checked.
  ui().TutorialShow("str_sample_first", true, {412, 50}, {{0, 100, 0, "gzz_porch_bench"}});
  EXPECT_EQ(obj("spr_int_tutorial_arrow_1").parent().name(), "gzz_porch_bench");
  ui().TutorialShow("str_sample_third");
  ui().TutorialShow("str_sample_second");
  // Part way through the change of pages the scene behind must stay out of reach and the panel
  // must not stand above the top edge.
  Wait(0.35);
  EXPECT_FALSE(CanReach("gzz_porch_bench"));
  EXPECT_GE(obj("grd_int_tutorial_panel").ScreenBounds()->y, 0);
  Settle();
  EXPECT_EQ(obj("txt_int_tutorial").text(), "str_sample_second");
  EXPECT_FALSE(obj("spr_int_tutorial_arrow_1").Exists());

  Click("obj_int_tutorial_buttons_left");
  ExpectInputFree();
}

TEST_F(TextOverlays, APressOutsideClosesOnlyATutorialBoxThatDoesNotBlock) {
  Jump("fixture");
  state().current_slot().flags["see_tutorial"].start = true;
  // The order matters: the box that closes comes first, so the blocking one starts with nothing
  // open.
  for (const bool blocking : {false, true}) {
    ui().TutorialShow("str_sample_first", blocking);
    Settle();
    Click({900, 100});
    Settle();
    EXPECT_EQ(obj("obj_int_tutorial").visible(), blocking);
  }
}

TEST_F(TextOverlays, NotificationsFollowOneAnother) {
  Jump("fixture");
  std::string pressed;
  // The handler writes to pressed by reference, so pressed is declared first and outlives watch.
  const auto watch = platform().bus().Subscribe<Event_PanelNotification_Click>(
      [&](const auto& click) { pressed = click.notification_type; });
  ui().PanelNotificationShow("coin", "str_sample_second");
  ui().PanelNotificationShow("achievement", "str_sample_second");
  Click("btn_int_panel_notification_coin_goto");
  EXPECT_EQ(pressed, "coin");
  Wait(5);
  EXPECT_TRUE(CanReach("btn_int_panel_notification_achievement_goto"));
  Wait(1);
  EXPECT_FALSE(obj("int_panel_notification_impl_root").visible());
}

TEST_F(TextOverlays, OnAPhoneThePauseOverlayDoesThePausing) {
  options().info.device = platform::Device::Android;
  Jump("fixture");
  platform().bus().Send(platform::ApplicationPaused{});
  // Pausing is not counted: after two pause messages a single resume must bring back the level,
  // the sound and the input.
  platform().bus().Send(platform::ApplicationPaused{});
  EXPECT_TRUE(obj("obj_int_pause_pause").visible() && platform().loader().IsLevelPaused());
  EXPECT_TRUE(platform().mixer().paused());

  platform().bus().Send(platform::ApplicationResumed{});
  ExpectInputFree();
  EXPECT_FALSE(obj("obj_int_pause_pause").visible() || platform().loader().IsLevelPaused());
  EXPECT_FALSE(platform().mixer().paused());
}

TEST_F(TextOverlays, ThePuzzleHelpShowsItsRechargeAndCloses) {
  Jump("fixture");
  ui().PuzzleHelpReload(0.5);
  ui().PuzzleHelpShow("str_sample_first");
  // A steady countdown from 0.5 that stands at 0.3 after 3 s reaches zero at 7.5 s, so the skip
  // button is charged once 3 + 5 s have passed.
  Wait(3);
  EXPECT_NEAR(ui().PuzzleHelpGetTime(), 0.3, 0.01);
  EXPECT_EQ(obj("spr_int_puzzlehelp_button_skip_active").alp(), 0);
  Wait(5);
  EXPECT_EQ(obj("spr_int_puzzlehelp_button_skip_active").alp(), 1);
  Click("obj_int_puzzlehelp_button_close");
  ExpectInputFree();
}

TEST_F(TextOverlays, ArrowsPreparedForATutorialPageServeOnce) {
  Jump("fixture");
  // Prepared arrows are keyed by the page's text id. The first show uses the entry up, so showing
  // the same text again brings no arrow.
  ui().Find<TutorialBox>()->tutorial_arrows_show["str_sample_first"] = {{.target = "gzz_porch_bench"}};
  for (const bool first : {true, false}) {
    ui().TutorialShow("str_sample_first");
    Settle();
    EXPECT_EQ(obj("spr_int_tutorial_arrow_1").Exists(), first);
  }
}

TEST_F(GameTest, ANoticeWaitsForTheTutorialButLeavesEvenIfAnotherPageReplacedItsOwn) {
  options().levels = GameLevels();
  Jump("level1", "opn_mystery");
  Play("dismiss");
  level().ui().ShowMorph(1);
  Wait(1);
  level().ui().ShowPhotoFragment(1, 1);
  Wait(6);
  EXPECT_EQ(obj("txt_int_tutorial").text(), "str_tutorial_page_13");
  EXPECT_TRUE(obj("obj_int_button_collectibles2").visible());

  // Closing the one open page must release both notices. The morph notice came first, and if it
  // waited for its own page alone it would stay up for good.
  Click("obj_int_tutorial_buttons_left");
  Wait(4);
  EXPECT_FALSE(obj("obj_int_button_collectibles2").visible());
  EXPECT_FALSE(obj("obj_int_button_morph").visible());
}

TEST_F(GameTest, TheNoticesHoldTheTutorialArrowsAndThePhotoNoticeLeavesAtAPressOnItsBack) {
  options().levels = GameLevels();
  Jump("level1", "opn_mystery");
  Play("dismiss");
  for (const char* target :
       {"spr_int_button_morph_back", "spr_int_button_collectibles_back", "spr_int_button_collectibles2_back"}) {
    level().ui().TutorialShow("str_sample_first", false, {512, 100}, {{0, -70, 3.14, target}});
    Settle();
    EXPECT_EQ(obj("spr_int_tutorial_arrow_1").parent().name(), target);
    // The box is closed before the next round, or the next page would have to wait for it.
    level().ui().TutorialHide(true);
    Settle();
  }

  Jump("level2");
  level().ui().ShowPhotoFragment(1, 1);
  // 0.7 s to slide in and 0.7 s after the press make 1.4 s, so the notice cannot have left by its
  // own timer.
  Wait(0.7);
  Click("spr_int_button_collectibles2_back");
  Wait(0.7);
  EXPECT_FALSE(obj("obj_int_button_collectibles2").visible()) << "well before its own 2 s are up";
}

// A bare puzzle room: its tree is one empty group, and Skip only marks the flag it is given, which
// shows that the skip reached this room with the right flag.
class SuperPuzzle : public Location {
 public:
  explicit SuperPuzzle(Level& level) : Location(level, "mg_superpuzzle") {}
  Obj LoadTree(std::string_view) override { return scene().Create(Kind::Group, name()); }
  void Skip(std::string_view win_flag) override { progress().Entry(win_flag).done = true; }
};

TEST_F(GameTest, ThePuzzleHelpSkipsItsOwnPuzzleOnceItIsCharged) {
  options().levels = FixtureLevels([](ChapterTables& tables, ChapterOptions&) {
    // The room and the name of its win flag are added together, since the checks below look that
    // flag up in the progress.
    tables.rooms.push_back(Make<SuperPuzzle>);
    tables.progress_names_room.push_back({"win_superpuzzle"});
  });
  Jump("fixture");
  Goto("mg_superpuzzle");
  level().ui().PuzzleHelpReload(0.2);
  level().ui().PuzzleHelpShow("str_sample_first");
  Click("obj_int_puzzlehelp_button_skip");
  EXPECT_EQ(obj("txt_int_dialog").text(), "str_skip_not_ready");
  EXPECT_FALSE(level().progress().IsEventDone("win_superpuzzle"));

  // The refusal opened the text box, which has to be closed before the skip button is pressed
  // again.
  Click("obj_dialog_transpanent");
  Wait(3);
  Click("obj_int_puzzlehelp_button_skip");
  EXPECT_TRUE(level().progress().IsEventDone("win_superpuzzle"));
  // The room's Skip sets only done, so skip_clk must come from the help's own handling of the
  // press.
  EXPECT_TRUE(level().progress().Entry("win_superpuzzle").skip_clk);
}

TEST_F(TextOverlays, TheLoadingPictureLoadsOutsideTheRegistry) {
  Jump("fixture");
  // The shell is a temporary, gone by the next line; the objects it loaded must outlive it in the
  // scene.
  LoadingShell(level()).Init();
  EXPECT_EQ(obj("int_loading_impl").parent().name(), "int_loading");
}

}  // namespace
