/*
 * Checks the hint and skip buttons, which recharge over time, and the info and reset buttons of
 * puzzles. A reload is given as a fraction of the full time that the difficulty sets, whereas
 * GetTimeRemain() answers in seconds, so 0.1 of 30 s reads as 3. The tests start recharges through
 * the interface, let time pass, and look at the buttons' state, their pictures and the click
 * messages. Hint and skip share one place on the screen, which is why tests that show the skip
 * often hide the hint first.
 */
#include "fixtures/overlay_test.h"
#include "platform/display.h"
#include "shared/core.h"
#include "shared/interface/recharge_button.h"
#include "shared/messages.h"

namespace {

class Buttons : public OverlayTest {
 protected:
  // The widget must exist: the result of Find() is dereferenced unchecked.
  RechargeButton& hint() { return *ui().Find<RechargeButton>(InterfaceWidget::BtnHint); }
  RechargeButton& skip() { return *ui().Find<RechargeButton>(InterfaceWidget::BtnSkip); }

  // Writing the mode alone is not enough; UpdateGameMode() makes the running level take it up.
  void SetMode(GameMode mode) {
    state().gamemode = mode;
    level().core().UpdateGameMode();
  }
};

TEST_F(Buttons, HintAndSkipRechargeInTheTimeOfTheDifficulty) {
  Jump("fixture");
  // Used by the Custom row only; the values differ so that a mix-up of hint and skip would show.
  state().gamemode_custom.hint_value = 15;
  state().gamemode_custom.skip_value = 20;
  struct Row {
    GameMode mode;
    double hint, skip;
  };
  for (const Row& row : {Row{GameMode::Casual, 30, 30},
                         {GameMode::Advanced, 60, 60},
                         {GameMode::Hardcore, 120, 120},
                         {GameMode::Custom, 15, 20}}) {
    SetMode(row.mode);
    ui().ButtonHintReload(1);
    ui().ButtonSkipReload(1);
    EXPECT_EQ(hint().GetTimeRemain(), row.hint);
    EXPECT_EQ(skip().GetTimeRemain(), row.skip);
    const bool disabled = row.mode == GameMode::Hardcore;
    // Hardcore turns the hint off, and then the button's back is what the pointer meets.
    EXPECT_TRUE(CanReach(disabled ? "spr_int_button_hint_button_back" : "obj_int_button_hint_button"));
  }
}

TEST_F(Buttons, AHintThatIsGivenUsesUpTheChargeUntilTheClockHasFilled) {
  Jump("fixture", "get_teacaddy");
  std::vector<bool> presses;
  // The subscription lasts as long as this variable, so it must stay in scope until the last
  // click.
  const auto watch = platform().bus().Subscribe<Event_ButtonHint_Click>(
      [&](const auto& click) { presses.push_back(click.hint_state); });

  Click("obj_int_button_hint_button");
  Wait(15);
  // 15 s of the 30 s recharge have passed, which leaves half.
  EXPECT_NEAR(ui().ButtonHintGetTime(), 0.5, 0.02);
  EXPECT_NEAR(obj("anm_int_button_hint_active_timer").frame(), 1799, 60);
  Click("obj_int_button_hint_button");
  // 15 + 16 = 31 s is just past the full 30. Had the refused press begun a new recharge, about 14
  // s would still be left.
  Wait(16);
  Click("obj_dialog_transpanent");  // the refusal
  EXPECT_EQ(ui().ButtonHintGetTime(), 0);
  Click("obj_int_button_hint_button");
  EXPECT_THAT(presses, testing::ElementsAre(true, false, true));
}

TEST_F(Buttons, TheSkipRechargesOnlyWhileItIsShown) {
  Jump("fixture");
  bool ready = false;
  const auto watch =
      platform().bus().Subscribe<Event_ButtonSkip_Click>([&](const auto& click) { ready = click.skip_ready; });
  ui().ButtonHintHide();
  ui().ButtonSkipReload(0.1);
  Wait(4);
  // 0.1 of 30 s is 3 s, and 4 s of waiting took nothing off while the skip was hidden. The same
  // wait is enough once it is shown.
  EXPECT_EQ(skip().GetTimeRemain(), 3);
  ui().ButtonSkipShow();
  Wait(4);
  Click("obj_int_button_skip_button");
  EXPECT_TRUE(ready);
}

TEST_F(Buttons, AChangeOfDifficultyRescalesTheRecharge) {
  Jump("fixture");
  ui().ButtonHintReload(0.4);
  Wait(1.5);
  SetMode(GameMode::Advanced);
  // 0.4 of 30 s is 12 s; after 1.5 s there are 10.5 left, or 0.35 of the whole, and 0.35 of 60 s
  // is 21.
  EXPECT_EQ(hint().GetTimeRemain(), 21);
  SetMode(GameMode::Hardcore);
  // Hardcore leaves the remaining seconds as they were, although its full time is 120 s: scaling
  // would have given 42.
  EXPECT_EQ(hint().GetTimeRemain(), 21);
}

TEST_F(Buttons, AChargedSkipKeepsNothingOfAnEarlierRecharge) {
  Jump("fixture");
  ui().ButtonSkipShow();
  // 0.01 of 30 s is a mere 0.3 s and has to count as charged, just like 0.
  for (const double nothing_left : {0.0, 0.01}) {
    ui().ButtonSkipReload(1);
    Wait(5);
    ui().ButtonSkipReload(nothing_left);
    EXPECT_EQ(ui().ButtonSkipGetTime(), 0);
  }
}

TEST_F(Buttons, TheReadyGlintPlaysWhenTheButtonIsChargedAndGoesWithAUse) {
  Jump("fixture", "get_teacaddy");
  const Obj glint = obj("anm_int_button_hint_static");
  Click("obj_int_button_hint_button");
  EXPECT_FALSE(glint.visible());
  ui().ButtonHintReload(0.04);
  EXPECT_FALSE(glint.visible());
  Wait(3);
  EXPECT_TRUE(glint.visible());
  EXPECT_GT(glint.frame(), 0);  // it has played
  Click("obj_int_button_hint_button");
  EXPECT_FALSE(glint.visible());
}

TEST_F(Buttons, ARechargeThatStartsDuringTheFlourishIsNotCutShort) {
  Jump("fixture");
  ui().ButtonHintReload(0.04);
  // 0.04 of 30 s is 1.2 s, so the new recharge begins just as the old one ends. The end of the
  // flourish must not mark the button as charged.
  Wait(1.2);
  ui().ButtonHintReload(1);
  Wait(1);
  EXPECT_TRUE(hint().charging());
}

TEST_F(Buttons, ThePuzzleButtonsStayWithinReachAtEveryWidthAndOverACloseUp) {
  Jump("fixture", "get_thimble");
  Click("inv_teacaddy");
  ui().ButtonHintHide();
  ui().ButtonSkipShow();
  ui().ButtonInfoShow();
  ui().ButtonResetShow();
  Settle();
  for (const double width : {1024, 1229, 1366}) {
    platform().display().SetWindowSize({width, 768});
    // With an offset of 100, left is -100: the skip belongs at 955 + 100 = 1055 and the info
    // button at 65 - 100 = -35, both moving outwards with the screen's edges.
    const double left = -platform().display().wide_offset();
    for (const char* name : {"obj_int_button_skip_button", "obj_int_button_info_impl", "obj_int_button_reset_impl"}) {
      EXPECT_TRUE(CanReach(name)) << name << " at " << width;
    }
    EXPECT_NEAR(obj("int_button_skip_impl").pos().x, 955 - left, 0.01);
    EXPECT_NEAR(obj("int_button_info_impl").pos().x, 65 + left, 0.01);
  }

  ui().ButtonInfoHide();
  Settle();
  EXPECT_FALSE(CanReach("obj_int_button_info_impl"));
}

// A puzzle hides them as its room fades to black: they must be gone before they are the last thing left over it, and
// whole again when the next puzzle brings them.
TEST_F(Buttons, ThePuzzleButtonsFadeAsTheySlideOutAndComeBackWhole) {
  Jump("fixture");
  ui().ButtonInfoShow();
  ui().ButtonResetShow();
  Settle();
  ui().ButtonInfoHide();
  ui().ButtonResetHide();
  Wait(0.4);
  for (const char* name : {"int_button_info_impl", "int_button_reset_impl"}) {
    // Fully transparent after 0.4 s, while the slide has not yet passed the position tested below.
    EXPECT_EQ(obj(name).alp(), 0) << name;
    EXPECT_GT(obj(name).pos().x, -45 - platform().display().wide_offset()) << name;
  }

  Settle();
  ui().ButtonInfoShow();
  // Read without any wait: the button must be opaque from the moment it is shown, not fade in from
  // the 0 left by hiding.
  EXPECT_EQ(obj("int_button_info_impl").alp(), 1);
}

// The two share one place, so while one gives way to the other their labels must never be seen at once.
TEST_F(Buttons, HintAndSkipNeverShowTogetherWhileOneReplacesTheOther) {
  Jump("fixture");
  Settle();
  const Obj hint_look = obj("obj_int_button_hint_impl");
  const Obj skip_look = obj("obj_int_button_skip_impl");
  // Visible but almost transparent counts as unseen, so the two may overlap in time once one has
  // faded to 0.01.
  const auto seen = [](const Obj& look) { return look.visible() && look.alp() > 0.01; };
  for (const bool to_skip : {true, false}) {
    if (to_skip) {
      ui().ButtonHintHide();
      ui().ButtonSkipShow();
    } else {
      ui().ButtonSkipHide();
      ui().ButtonHintShow();
    }
    // Looks after every single tick, as an overlap of one frame would already be a fault. Both
    // directions are tried, the second starting where the first ended.
    for (double t = 0; t < 1.5; t += TICK) {
      Wait(TICK);
      ASSERT_FALSE(seen(hint_look) && seen(skip_look)) << "at " << t << " s";
    }
    EXPECT_TRUE(seen(to_skip ? skip_look : hint_look));
    EXPECT_TRUE(CanReach(to_skip ? "obj_int_button_skip_button" : "obj_int_button_hint_button"));
  }
}

}  // namespace
