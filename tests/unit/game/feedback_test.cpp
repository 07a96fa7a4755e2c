/*
 * Plays short scenes of a fixture chapter and checks what the game gives back to the player:
 * cursor and glow, captions, notes, typed text, tutorial pages, the back key, map lights and bonus
 * pages. A test jumps into the chapter, acts through clicks or direct calls to the logic, and lets
 * time pass with Wait or Settle before it reads the scene, because fades and captions need ticks
 * to take effect. Values in options() are set before Jump, whereas the difficulty in state() is
 * changed after it, in the middle of play.
 */
#include "fixtures/lodge_chapter.h"
#include "levels/common/bonus_rooms.h"
#include "levels/common/captions.h"
#include "levels/common/map_marks.h"
#include "levels/common/notes.h"
#include "levels/common/tutorial.h"
#include "levels/common/typewriter.h"
#include "platform/cursor_manager.h"
#include "shared/core.h"
#include "shared/exit_lights.h"
#include "shared/interface/interface.h"
#include "shared/locks.h"
#include "shared/navigation.h"
#include "shared/touch.h"

namespace {

using platform::Cursor, testing::ElementsAre;

// The second half moves the pointer off the gate, as a glow or a name that never went away would
// pass the first half.
TEST_F(LodgeTest, AGateUnderThePointerGlowsAndNamesItsPlace) {
  Jump("lodge");
  Hover("gzz_lodge_bureau");
  Wait(1);
  EXPECT_EQ(platform().cursors().current(), Cursor::Loupe);
  EXPECT_EQ(obj("gzz_lodge_bureau_focus").alp(), 1);
  EXPECT_TRUE(Shows("pop_lodge_bureau"));
  Hover(Vec2{512, 100});
  Wait(1);
  EXPECT_EQ(platform().cursors().current(), Cursor::Default);
  EXPECT_EQ(obj("gzz_lodge_bureau_focus").alp(), 0);
  EXPECT_FALSE(Shows("pop_lodge_bureau"));
}

TEST_F(LodgeTest, AListedExitPulsesOnlyWhileItsWayIsOpen) {
  Jump("lodge");
  // Created with alpha 0, so an alpha of 1 later can only come from the exit lights.
  const Obj light = platform().scene().Create(Kind::Sprite, "grm_hill_yard_focus", obj("rm_lodge")).SetAlp(0);
  const auto alpha_on_entry = [&] {
    level().exit_lights().GrmLightOn("rm_hill");
    // The alpha is read at one moment, 1.3 s after the entry, and must then be exactly 1. A change
    // to the timing of the pulse can therefore fail this test while the light still works.
    Wait(1.3);
    return light.alp();
  };
  EXPECT_EQ(alpha_on_entry(), 0);
  level().exit_lights().GrmEventLightOn("grm_hill_yard_focus");
  EXPECT_EQ(alpha_on_entry(), 1);
  level().exit_lights().GrmEventLightOff("grm_hill_yard_focus");
  EXPECT_EQ(alpha_on_entry(), 0);
}

TEST_F(LodgeTest, AListedVideoIsDoubledOnce) {
  Jump("lodge");
  const Obj video = platform().scene().Create(Kind::Video, "vid_yard_movinginobservatory").SetScale(1.333);
  // Two entries to the room: doubled once, 1.333 gives 2.666, while doubling on each entry would
  // give 5.332.
  for (int entry = 0; entry < 2; ++entry) level().port().VideoResizeInRoom("rm_yard");
  EXPECT_DOUBLE_EQ(video.scale().y, 2.666);
}

TEST_F(LodgeTest, HardcoreHidesThePlusMarksAlsoOfTheCloseUpOnScreen) {
  Jump("lodge", "use_pin");
  ClickAndSettle("inv_casket");
  // Hardcore comes first and Advanced second, so the mark has to go and then come back while the
  // same close-up stays open.
  for (const GameMode mode : {GameMode::Hardcore, GameMode::Advanced}) {
    state().gamemode = mode;
    level().core().UpdateGameMode();
    EXPECT_EQ(obj("spr_casket_plus").visible(), mode != GameMode::Hardcore);
  }
}

TEST_F(LodgeTest, CaptionsTakeTurnsAndOnlyWrongUsesAreRemarkedOnInHardcore) {
  Jump("lodge");
  // With two variants the third call comes round to the first again.
  for (const char* shown : {"bbt_lodge_1", "bbt_lodge_2", "bbt_lodge_1"}) {
    logic().captions().ShowBbt("bbt_lodge", 2);
    Wait(1.5);
    EXPECT_TRUE(Shows(shown));
  }
  state().gamemode = GameMode::Hardcore;
  // After 1, 2, 1 the next in turn would be bbt_lodge_2, so its absence shows that Hardcore keeps
  // the caption back.
  logic().captions().ShowBbt("bbt_lodge", 2);
  Wait(1.5);
  EXPECT_FALSE(Shows("bbt_lodge_2"));
  // Two remarks in a row must differ. Twelve uses make it likely that a choice able to repeat
  // itself is caught.
  for (int last = 0, use = 0; use < 12; ++use) {
    logic().captions().WrongApply();
    Wait(1.5);
    const int variant = state().wrongapply["bbt_wrongapply"];
    EXPECT_NE(variant, last);
    EXPECT_TRUE(Shows(Join("bbt_wrongapply_", variant)));
    last = variant;
  }
}

TEST_F(LodgeTest, AnOpenNoteTakesAPressAnywhereAndGoesBack) {
  Jump("lodge");
  // The second reading shows that closing the note leaves it ready to be opened again.
  for (int reading = 0; reading < 2; ++reading) {
    ClickAndSettle("spr_lodge_note");
    EXPECT_TRUE(logic().notes().IsNoteOpen("rm_lodge"));
    EXPECT_EQ(obj("spr_lodge_note_big").pos(), (Vec2{512, 340}));
    // The press lands where the bureau's gate lies. It must close the note and go no further, or
    // the check of IsInSubRoom below would find the bureau's zone open.
    Click(obj("gzz_lodge_bureau").ScreenPos());
    Settle();
    EXPECT_FALSE(logic().notes().IsNoteOpen("rm_lodge"));
    EXPECT_FALSE(level().navigation().IsInSubRoom());
  }
}

TEST_F(LodgeTest, TheTypewriterTypesWholeCharactersAndSpans) {
  Jump("lodge");
  const Obj text = platform().scene().Create(Kind::Text, "txt_typed", obj("rm_lodge"));
  int ends = 0;
  logic().typewriter().PrintText("txt_typed", "bbt_lodge_1", 3, [&] { ++ends; });
  // A second text on the same object cuts the first one short, and the end operation of the first
  // runs at once: the count is 1 before any time has passed.
  logic().typewriter().PrintText("txt_typed", "str_lodge_typed", 3, [&] { ++ends; });
  EXPECT_EQ(ends, 1);

  std::vector<std::string> steps;
  // The condition also records: whenever it is asked, it stores the text if that differs from the
  // last one stored.
  WaitUntil("the end of the text", [&] {
    if (steps.empty() || steps.back() != text.shown_text()) steps.push_back(text.shown_text());
    return ends == 2;
  });
  // The é takes two bytes in UTF-8, so typing by bytes would show half a character as a step. The
  // coloured span arrives whole, with both its tags.
  EXPECT_THAT(steps, ElementsAre("a", "aé", "aé[color=#ff0000]red[/color]", "aé[color=#ff0000]red[/color]z"));
  EXPECT_FALSE(Looping("aud_global_task_print"));
}

TEST_F(LodgeTest, TheTypewriterKeepsToItsTimeWhenTicksAreLongerThanItsSteps) {
  Jump("lodge");
  platform().scene().Create(Kind::Text, "txt_typed", obj("rm_lodge"));
  bool ended = false;
  logic().typewriter().PrintText("txt_typed", "str_common_storage_warning", 2, [&] { ended = true; });
  // The text is given 2 s. With ticks of 0.1 s it must still be typing at 1.8 s and be done at 2.2
  // s; at one character a tick, anything over 22 characters would be late.
  Wait(1.8, 0.1);
  EXPECT_FALSE(ended);
  Wait(0.4, 0.1);
  EXPECT_TRUE(ended);
}

TEST_F(LodgeTest, TheAnswerToTheFirstTutorialPageDecidesWhichOthersShow) {
  const struct {
    const char* button;
    bool second_page, noskip_page;
  } cases[] = {{"obj_int_tutorial_buttons_left", true, true},
               {"obj_int_tutorial_buttons_mid", false, true},
               {"obj_int_tutorial_buttons_right", false, false}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.button);
    // Page 1 counts as seen at the end of each row, so every row needs the fresh start that Jump
    // gives to be asked again.
    Jump("lodge");
    logic().tutorial().TutorialShow("tutorial_page_1");
    Settle();
    EXPECT_FALSE(CanReach("gzz_lodge_sofa"));
    ClickAndSettle(row.button);
    EXPECT_EQ(Shows("str_tutorial_page_2"), row.second_page);

    logic().tutorial().TutorialShow("tutorial_page_10");
    Settle();
    EXPECT_EQ(Shows("str_tutorial_page_10"), row.noskip_page);
    // Page 10 has its middle button only after the left answer. After the middle answer the page
    // shows without it, and after the right one there is no page at all.
    EXPECT_EQ(CanReach("obj_int_tutorial_buttons_mid"), row.second_page);

    // Whatever the answer was, it outlasts a relaunch: page 1 does not come up a second time.
    Relaunch();
    logic().tutorial().TutorialShow("tutorial_page_1");
    Settle();
    EXPECT_FALSE(Shows("str_tutorial_page_1"));
  }
}

TEST_F(LodgeTest, WithoutATutorialAPageCountsAsShown) {
  options().mode = GameMode::Advanced;
  Jump("lodge");
  logic().tutorial().TutorialShow("tutorial_page_1");
  Settle();
  EXPECT_FALSE(Shows("str_tutorial_page_1"));
  EXPECT_TRUE(logic().tutorial().IsPageShown("tutorial_page_1"));
}

TEST_F(LodgeTest, TheBackKeyClosesOneThingAtATimeAndThenOpensTheOptions) {
  options().info.device = platform::Device::Android;
  Jump("lodge");
  ClickAndSettle("gzz_lodge_bureau");
  ClickAndSettle("gzz_bureau_pigeonhole");
  const auto back = [this] {
    Key("back");
    Settle();
  };
  // Two zones are open, one inside the other. The first press leaves zz_bureau, the second leaves
  // the bare room, the third covers the room, and the fourth uncovers it.
  back();
  EXPECT_THAT(level().navigation().list_zz(), ElementsAre("zz_bureau"));
  back();
  EXPECT_TRUE(CanReach("gzz_lodge_bureau"));
  back();
  EXPECT_FALSE(CanReach("gzz_lodge_bureau"));
  back();
  EXPECT_TRUE(CanReach("gzz_lodge_bureau"));
}

TEST_F(LodgeTest, TheMapLightsARoomOnlyForAHintedTaskThatCanBeDoneNow) {
  const struct {
    const char* first_open;
    GameMode mode;
    bool lit;
  } cases[] = {{"get_pin", GameMode::Casual, false},
               {"use_pin", GameMode::Casual, true},
               {"use_pin", GameMode::Custom, false},
               {"win_dial", GameMode::Casual, false}};
  for (const auto& row : cases) {
    options().mode = row.mode;
    Jump("lodge", row.first_open);
    // The hill is visited in every row, so a dark marker is never due to a room the player has not
    // seen.
    logic().map_marks().VisitMapRoom("hill");
    // A zone is left open on purpose, to show that the map button closes it.
    ClickAndSettle("gzz_lodge_bureau");
    ClickAndSettle("obj_int_button_map");
    EXPECT_FALSE(level().navigation().IsInSubRoom());
    EXPECT_EQ(obj("spr_map_1_screen_1_hill_marker_light").visible(), row.lit) << row.first_open;
  }
}

TEST_F(LodgeTest, AVisitToABonusPageHidesTheInterfaceAndLeavesTheSearchPlayable) {
  Jump("lodge");
  Goto("ho_chest");
  level().ui().BBTShow("str_sample_first");
  Settle();
  ASSERT_EQ(obj("obj_int_blackbartext_impl").alp(), 1);
  logic().bonus_rooms().EnterBonusRm("rm_porch");
  Settle();
  EXPECT_FALSE(CanReach("obj_int_button_hint_button"));
  EXPECT_EQ(obj("obj_int_blackbartext_impl").alp(), 0);
  EXPECT_TRUE(CanReach("spr_porch_bell"));
  // The bonus page is a visit only: the slot goes on naming the search as the current room.
  EXPECT_EQ(state().current_slot().common.currentroom, "ho_chest");

  logic().bonus_rooms().ExitBonusRm();
  Goto("ho_chest");
  Settle();
  EXPECT_TRUE(CanReach("obj_int_button_hint_button"));
  // The hint button is back but the skip button is not, so a return that switched on every button
  // would fail here.
  EXPECT_FALSE(CanReach("obj_int_button_skip_button"));
  EXPECT_TRUE(CanReach("spr_chest_sock_1"));
}

TEST_F(LodgeTest, TheInterfaceHidesAndComesBackWithTheOpenZone) {
  Jump("lodge");
  ClickAndSettle("gzz_lodge_bureau");
  level().locks().HideCurrentInterface();
  Wait(0.5);
  for (const char* name : {"gzz_bureau_pigeonhole", "obj_int_button_hint_button"}) EXPECT_FALSE(CanReach(name)) << name;
  level().locks().ShowCurrentInterface();
  Wait(0.5);
  // Showing the interface again does not yet let presses through to the zone; Lock(false) does so
  // at once.
  EXPECT_FALSE(CanReach("gzz_bureau_pigeonhole"));
  level().locks().Lock(false);
  for (const char* name : {"gzz_bureau_pigeonhole", "obj_int_button_hint_button"}) EXPECT_TRUE(CanReach(name)) << name;
}

}  // namespace
