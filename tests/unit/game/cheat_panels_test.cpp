/*
 * Works the two cheat panels, one opened by keys and one made for phones, through their buttons
 * and checks what they do to the level. Both can complete flags one by one or up to a chosen one,
 * and jump to rooms; the first also takes flags back, logs typed code and collects review notes.
 * The tests build a chapter with 205 flags, so lists need pages or scrolling. Results are read
 * from progress, inventory and the panels' own texts. Numbers in object names are places in a
 * list, which for the first panel shift as flags are done.
 */
#include "fixtures/fixture_levels.h"
#include "fixtures/porch.h"
#include "platform/debug_log.h"
#include "platform/display.h"
#include "platform/messages.h"
#include "platform/module_loader.h"
#include "platform/pointer_input.h"
#include "platform/profile_store.h"
#include "shared/chapter_loader.h"
#include "shared/event_queue.h"
#include "shared/interface/interface.h"
#include "shared/navigation.h"
#include "shared/progress.h"
#include "shared/room_switcher.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;

// The fixture's four flags are followed by 200 that do nothing, and one more with a name too long for its column.
class CheatPanelTest : public GameTest {
 protected:
  static constexpr std::string_view LONG_NAME = "clk_a_name_that_runs_much_longer_than_any_column";

  CheatPanelTest()
      : GameTest(FixtureLevels([](ChapterTables& tables, ChapterOptions&) {
          // Gives clk_x5, clk_x6, win_x7, clk_x8 and so on: each multiple of 7 gets the "win_"
          // prefix. As four flags come before, the number in a name is also its place in the whole
          // chapter.
          for (int i = 5; i <= 204; ++i) tables.progress_names_room.push_back({Join(i % 7 ? "clk_" : "win_", "x", i)});
          tables.progress_names_room.push_back({std::string(LONG_NAME)});
        })) {
    // Set before any level starts; a test for a build without cheats has to clear the flag before
    // its jump.
    options().info.cheats = options().info.editor = true;
  }

  bool Done(std::string_view flag) { return level().progress().IsEventDone(flag); }
  void AddPhonePanel() { level().ui().WidgetAdd(InterfaceWidget::CheaterIos); }
};

TEST_F(CheatPanelTest, OutsideACheatBuildTheKeysChangeNothing) {
  options().info.cheats = false;
  Jump("fixture");
  AddPhonePanel();
  for (const char* key : {"alt+f1", "q", "f1", "f4", "f12", "pause"}) Key(key);
  Settle();
  // The phone panel was added explicitly, yet it too must create nothing.
  EXPECT_FALSE(obj("cheater").Exists() || obj("wnd_dialog_cheater").Exists());
  EXPECT_FALSE(Done("get_latchkey") || platform().loader().IsLevelPaused());
  EXPECT_EQ(level().chapter().name(), "fixture");
  EXPECT_EQ(state().currentprogress, ProgressType::Std);
}

TEST_F(CheatPanelTest, StepsWhileHiddenAndCompletesUpToAFlagWithoutFlights) {
  Jump("fixture");
  // The key takes the first step with the panel still closed; the panel's own button takes the
  // second below.
  Key("q");
  EXPECT_FALSE(CanReach("spr_cheater_but") || obj("spr_drawer_latchkey").Exists());
  Key("alt+f1");
  Click("spr_cheater_progress_step");
  EXPECT_THAT(level().ui().InventoryItems(), ElementsAre("inv_latchkey", "inv_teacaddy"));

  bool close_up_served = false;
  level().events().AddSubscriber(
      "get_thimble", [&] { close_up_served = true; }, "inv_teacaddy");
  Click("inv_teacaddy");
  Settle();
  Click("spr_cheater_progress_back");
  // Two flags are done and have left the list, so entry 1 is get_thimble and entry 2 use_latchkey.
  // Choosing 2 completes both and stops before clk_x5.
  Click("spr_cheater_progress_2");
  // The subscriber was registered for the open close-up; it must be served even though the flag
  // was completed by a cheat.
  EXPECT_TRUE(close_up_served && Done("use_latchkey") && !Done("clk_x5"));
  EXPECT_FALSE(CanReach("spr_cheater_progress_1"));
}

TEST_F(CheatPanelTest, PagesItsListAndTakesOneFlagBack) {
  Jump("fixture", "use_latchkey");
  Key("alt+f1");
  Click("spr_cheater_progress_back");
  Click("spr_cheater_paint_back");
  // With three flags done the list begins at use_latchkey, so entry n is clk_x(n + 3) from entry 2
  // on: 175 + 3 = 178. Entry 175 is the last on the first page.
  EXPECT_EQ(obj("txt_cheater_progress_175").text(), "clk_x178");
  Click("obj_cheater_progress_arrow_right");
  EXPECT_TRUE(CanReach("spr_cheater_progress_201"));
  // The second page replaces the first, and as the last one it has no arrow onwards.
  EXPECT_FALSE(CanReach("spr_cheater_progress_35") || CanReach("obj_cheater_progress_arrow_right"));
  Click("obj_cheater_progress_arrow_left");
  EXPECT_FALSE(CanReach("spr_cheater_progress_176"));

  level().progress().SetEventStart("get_latchkey");
  Click("spr_cheater_progress_check_back");
  // In this mode the entries are flags already done, so 1 is get_latchkey. Only its item leaves
  // the inventory; later flags stay done.
  Click("spr_cheater_progress_1");
  Settle();
  EXPECT_THAT(level().ui().InventoryItems(), ElementsAre("inv_teacaddy", "inv_thimble"));
  // Use of the cheats is recorded in the player's state.
  EXPECT_TRUE(state().cheater);
  EXPECT_FALSE(CanReach("spr_cheater_but"));
}

TEST_F(CheatPanelTest, ALongNameIsSetSmallerToKeepToItsColumn) {
  Jump("fixture");
  Key("alt+f1");
  Click("spr_cheater_progress_back");
  Click("obj_cheater_progress_arrow_right");
  // No flag is done after this jump, so places and flags agree: 204 is clk_x204, and 205 the long
  // name.
  const Obj long_name = obj("txt_cheater_progress_205"), short_name = obj("txt_cheater_progress_204");
  ASSERT_EQ(long_name.text(), LONG_NAME);
  const Rect name = *long_name.ScreenBounds(), record = *obj("spr_cheater_progress_205").ScreenBounds();
  EXPECT_LE(name.x + name.w, record.x + record.w);
  EXPECT_LT(long_name.font_size(), short_name.font_size());
  // Only the name that needs it shrinks; its neighbour keeps the ordinary size.
  EXPECT_EQ(short_name.font_size(), obj("txt_cheater").font_size());
}

TEST_F(CheatPanelTest, ASearchThatIsTakenBackIsNeitherStartedNorOpened) {
  // The jump leaves the seven flags before clk_x8 done. The callback adds opn_x7, which is no flag
  // of the chapter's list but must be cleared along with win_x7.
  Jump("fixture", "clk_x8", [](ProfileState& state) { state.current_slot().flags["opn_x7"].done = true; });
  level().progress().SetEventStart("win_x7");
  Key("alt+f1");
  Click("spr_cheater_progress_back");
  Click("spr_cheater_progress_check_back");
  Click("spr_cheater_progress_7");
  Settle();
  EXPECT_FALSE(Done("win_x7") || Done("opn_x7") || level().progress().IsEventStart("win_x7"));
  // Taking back one flag must leave the one before it done.
  EXPECT_TRUE(Done("clk_x6"));
}

TEST_F(CheatPanelTest, FollowsThePlayerAndJumpsToARoom) {
  Jump("fixture");
  Key("alt+f1");
  EXPECT_EQ(obj("txt_cheater_current_room").text(), "rm_porch");
  Click("gzz_porch_bench");
  // The text must follow the close-up within 0.7 s.
  Wait(0.7);
  EXPECT_EQ(obj("txt_cheater_current_subroom").text(), "zz_bench");
  Click("spr_cheater_mode_back");
  Click("spr_cheater_room_back");
  Click("spr_cheater_room_2");
  Settle();
  EXPECT_EQ(obj("txt_cheater_current_room").text(), "rm_attic");
  // The jump to a room also leaves the close-up, so its name must be cleared.
  EXPECT_EQ(obj("txt_cheater_current_subroom").text(), "");
  EXPECT_TRUE(CanReach("gzz_attic_chest"));
}

// The porch's cut-scene, with the panel open.
class CheatPanelWidthTest : public PorchTest, public testing::WithParamInterface<int> {
 protected:
  CheatPanelWidthTest() {
    options().info.cheats = true;
    // The width is an option, so it has to be set in the constructor, before the level starts.
    options().width = GetParam();
  }
};

TEST_P(CheatPanelWidthTest, TheInformationBoxLeavesACutScenesSkipInSight) {
  const auto on_end = [] {};
  level().ui().DialogVideoShow("vid_porch_storm", true, on_end, 0);
  Key("alt+f1");
  Hover("obj_int_dialog_video_skip");
  const auto box = obj("spr_cheater_content_back").ScreenBounds();
  const auto skip = obj("obj_int_dialog_video_skip").ScreenBounds();
  // Both bounds are optional and are dereferenced below, so each must have a value.
  ASSERT_TRUE(box && skip);
  // Two rectangles are apart if one ends before the other begins, across or down. Touching is
  // allowed: a box from 0 to 300 is clear of a skip that begins at 300.
  const bool apart = box->x + box->w <= skip->x || skip->x + skip->w <= box->x || box->y + box->h <= skip->y ||
                     skip->y + skip->h <= box->y;
  EXPECT_TRUE(apart) << "box at " << box->x << ", " << box->y << "; skip at " << skip->x << ", " << skip->y;
}

INSTANTIATE_TEST_SUITE_P(Widths, CheatPanelWidthTest, testing::Values(1024, 1366));

TEST_F(CheatPanelTest, TheConsoleTypesByPointerAndKeysAndOnlyLogs) {
  Jump("fixture");
  Key("alt+f1");
  Click("spr_cheater_execute_back");
  Click("ted_cheater_execute");
  // Pressed while the text field is in use, so it must not step the progress as it does elsewhere.
  Key("q");
  Type("go");
  Click("spr_cheater_console_keyboard");
  for (const char* key : {"4_3", "3_1", "1_1", "1_1", "4_1", "1_2", "3_1", "2_2", "2_2", "1_11"}) {
    Click(Join("spr_cheater_console_keyboard_keys_", key));
  }
  Click("spr_cheater_console_keyboard_keys_3_9");
  // The ten taps add just five characters to the typed "go": a space, "Qq2" and one backslash,
  // written here as an escaped pair.
  EXPECT_EQ(platform().log().lines().back(), "[ cmn.UNKNOWN ] || Code executed: go Qq2\\");
  // Running the code must change no flag, and the keyboard goes away after it.
  EXPECT_FALSE(Done("get_latchkey") || CanReach("spr_cheater_console_keyboard_keys_1_1"));
}

TEST_F(CheatPanelTest, AReviewFreezesTheLevelUntilItsScreenshotIsSaved) {
  Jump("fixture");
  Key("f12");
  Key("q");
  Click({200, 200});
  Key("return");
  // A note confirmed without text is dropped, but its number is used up: the next one is 2.
  EXPECT_FALSE(obj("spr_cheater_review_field_mark_1").Exists());

  Click({700, 300});
  Type("The caddy floats above the floor, and it casts no shadow at all");
  Key("return");
  EXPECT_EQ(obj("spr_cheater_review_field_back_2").pos(), Vec2(514, 300));
  Press("spr_cheater_review_field_mark_2");
  MoveTo({620, 560});
  Key("plus");
  Release();
  // One press of plus while the pointer holds the mark makes it a tenth larger.
  EXPECT_DOUBLE_EQ(obj("spr_cheater_review_field_mark_2").scale().y, 1.1);
  Drag("spr_cheater_review_field_back_2", {-100, 20});
  // The text travels with its back: 514 - 100 = 414 and 300 + 20 = 320.
  EXPECT_EQ(obj("txt_cheater_review_field_text_2").pos(), Vec2(414, 320));

  Click({100, 500});
  Type("Too dark");
  // Takes the note in without a return first; its text must not be lost.
  Key("pause");
  EXPECT_EQ(obj("txt_cheater_review_field_text_3").text(), "Too dark");
  EXPECT_TRUE(platform().loader().IsLevelPaused() && !Done("get_latchkey"));
  // Stands for the platform's answer that the picture is written; until it arrives the level stays
  // frozen.
  platform().bus().Send(platform::ScreenshotSaved{});
  Key("q");
  EXPECT_FALSE(platform().loader().IsLevelPaused() || obj("obj_cheater_review_field").Exists());
  // The same key did nothing during the review, and now it steps again.
  EXPECT_TRUE(Done("get_latchkey"));
}

TEST_F(CheatPanelTest, ThePhonePanelStepsSearchesAndScrolls) {
  Jump("fixture");
  AddPhonePanel();
  // 600 frames at 120.5 a second make about 5 s of steady running; the rate must then be shown as
  // three characters, without decimals.
  for (int frame = 0; frame < 600; ++frame) platform().display().CountFrame(1 / 120.5);
  Click("spr_dialog_cheater_visible");
  EXPECT_THAT(obj("txt_dialog_cheater_fps_check").text(), testing::SizeIs(3));
  Click("wnd_dialog_cheater_next");
  Click("wnd_dialog_cheater_next");
  EXPECT_THAT(level().ui().InventoryItems(), ElementsAre("inv_latchkey", "inv_teacaddy"));

  Click("wnd_dialog_cheater_progress");
  for (const char* key : {"u", "s", "q"}) Click(Join("wnd_cheater_ios_keyboard_", key));
  EXPECT_EQ(obj("txt_dialog_cheater_keyboard_info").text(), "Not Found");
  Click("wnd_cheater_ios_backspace");
  // "usq" fits no name, and with the last letter removed "us" fits only use_latchkey.
  EXPECT_EQ(obj("txt_dialog_cheater_keyboard_info").text(), "Found: 1");
  EXPECT_FALSE(CanReach("spr_dialog_cheater_progress_204"));
  Drag("spr_dialog_cheater_scroll", Vec2{0, 600});
  // Two flags are done, yet 204 is still clk_x204: this panel numbers all flags, not just the open
  // ones. Choosing it completes everything before it too.
  Click("spr_dialog_cheater_progress_204");
  EXPECT_TRUE(Done("get_thimble") && Done("clk_x204"));

  Click("wnd_dialog_cheater_rooms");
  Click("spr_dialog_cheater_room_2");
  Settle();
  EXPECT_EQ(level().room().shown(), "rm_attic");
}

TEST_F(CheatPanelTest, ThePhonePanelFinishesBothStoriesAndPinsTheFrameRate) {
  Jump("fixture");
  AddPhonePanel();
  Click("spr_dialog_cheater_visible");
  for (const char* button : {"hint", "drag1", "drag0", "button_highlight", "f6", "finish"}) {
    Click(Join("wnd_dialog_cheater_", button));
  }
  // One press finishes the standard and the extra story alike, whichever is being played.
  EXPECT_TRUE(state().progress[ProgressType::Std].common.gamewin && state().progress[ProgressType::Ext].common.gamewin);
  EXPECT_EQ(obj("txt_dialog_cheater_button_highlight").text(), "h on");

  Click("gzz_porch_bench");
  Settle();
  Click("wnd_dialog_cheater_back");
  Settle();
  EXPECT_FALSE(level().navigation().IsInSubRoom());

  Click("spr_dialog_cheater_back_check_fps");
  Click("spr_dialog_cheater_visible");
  // With the box ticked, the frame rate keeps running after the panel is closed. The box stays
  // within reach until it is cleared, then goes as well.
  EXPECT_TRUE(obj("tmr_dialog_cheater_fps").playing());
  Click("spr_dialog_cheater_back_check_fps");
  EXPECT_FALSE(obj("tmr_dialog_cheater_fps").playing() || CanReach("spr_dialog_cheater_back_check_fps"));
}

TEST_F(CheatPanelTest, ThePhonePanelKeepsTheEndOfTheLogAndGivesItBackWithTheLevel) {
  Launch();
  AddPhonePanel();
  Click("spr_dialog_cheater_visible");
  EXPECT_FALSE(CanReach("wnd_dialog_cheater_next"));
  // Writes a line between two presses of the log button and returns the text then shown. The
  // button must have been pressed once before the first call, so that each call ends with the log
  // in view.
  const auto captured = [this](const std::string& line) {
    Click("wnd_dialog_cheater_log");
    platform().log().Write(line);
    Click("wnd_dialog_cheater_log");
    return obj("txt_dialog_cheater_log_text").text();
  };
  Click("wnd_dialog_cheater_log");
  // Of 6000 characters the last 5000 are kept.
  EXPECT_THAT(captured(std::string(6000, 'x')), testing::SizeIs(5000));
  // The tab becomes four spaces, and nothing remains of the long line from the call before.
  EXPECT_EQ(captured("a\tb"), " \na    b");

  Click("wnd_dialog_cheater_f4");
  Settle();
  EXPECT_EQ(platform().profiles().Current().name, "Cheater");
  EXPECT_EQ(state().currentprogress, ProgressType::Ext);
  platform().log().Write("back");
  // The level that held the panel has been left, so a new line must reach the ordinary log again.
  EXPECT_EQ(platform().log().lines().back(), "back");
}

// The panel lies over the level, which a pinch may have zoomed; its thumbs keep to the pointer on the screen.
TEST_F(CheatPanelTest, ThePhonePanelsThumbsKeepToThePointerOverAZoomedLevel) {
  Jump("fixture");
  AddPhonePanel();
  // As in a search on a phone.
  platform().pointer().SetMultiTouch(true);
  platform().bus().Send(platform::AllowLevelZoom{true});
  platform().pointer().Pinch({200, 200}, 2);
  // Without a real difference between the two positions, a thumb that followed the wrong one would
  // pass as well.
  ASSERT_NE(platform().pointer().zoomed_position(), platform().pointer().position());
  Click("spr_dialog_cheater_visible");
  // By the button that opens it: the thumb, and the height on the screen at which it stands at y 0.
  const std::tuple<std::string, std::string, double> thumbs[] = {
      {"wnd_dialog_cheater_progress", "spr_dialog_cheater_scroll", 20},
      {"wnd_dialog_cheater_log", "obj_dialog_cheater_scroll_log_drag", 411}};
  for (const auto& [button, thumb, track] : thumbs) {
    Click(button);
    Drag(thumb, Vec2{0, 200});
    // A pointer at y 220 has to put the first thumb at 220 - 20 = 200; following the zoomed
    // position would give another height.
    EXPECT_NEAR(obj(thumb).pos().y, platform().pointer().position().y - track, 0.001) << thumb;
  }
}

}  // namespace
