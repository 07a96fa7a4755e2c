/*
 * Checks the widgets of the interface on a small level: depths, fades, input locks, the panel for
 * compound items, frame sizes and the cards that announce tasks. Many tests send a second request
 * while the first is still running, and then check which of them holds. Whether presses get
 * through to the room is judged by whether spr_attic_1 can be reached.
 */
#include "interface/dialog_task.h"
#include "platform/module_loader.h"
#include "platform/node.h"
#include "shared/interface/frame_grid.h"
#include "unit/game/bars_fixture.h"

namespace {

using InterfaceTest = BarsTest;

TEST_F(InterfaceTest, DefaultDepthsDependOnTheKindOfWidget) {
  extra_widgets_ = {InterfaceWidget::ComplexInv, InterfaceWidget::TaskHeader};
  Start();
  EXPECT_EQ(obj("int_lock").pos_z(), 1490);
  EXPECT_EQ(obj("int_complex_inv").pos_z(), 0);
  EXPECT_EQ(obj("int_taskheader").pos_z(), 12);
}

TEST_F(InterfaceTest, ShowingAWidgetAtOnceEndsItsFadeOut) {
  Start();
  ui().WidgetSetVisible(InterfaceWidget::Inventory, false, true);
  Wait(0.3);
  // An alpha near one half shows that the fade is under way; without that the rest would prove
  // nothing.
  EXPECT_NEAR(obj("int_inventory").alp(), 0.5, 0.05);
  ui().WidgetSetVisible(InterfaceWidget::Inventory, true);
  // Long enough for the old fade to have finished, had it gone on, and to have hidden the widget
  // again.
  Wait(1);
  EXPECT_TRUE(CanReach("spr_int_inventory"));
}

TEST_F(InterfaceTest, LocksAreSeparateSwitchesThatDoNotCount) {
  Start();
  Settle();
  ui().LockShow();
  ui().LockShow();
  ui().CustomLockShow("story");
  ui().CustomLockHide("never_locked");
  // One LockHide undoes two LockShow calls, but the story lock is separate and still holds the
  // room. Hiding a lock that was never shown changes nothing.
  ui().LockHide();
  EXPECT_FALSE(CanReach("spr_attic_1"));
  ui().CustomLockHide("story");
  EXPECT_TRUE(CanReach("spr_attic_1"));
}

TEST_F(InterfaceTest, TheTimedLockKeepsTheLaterEnd) {
  Start();
  Settle();
  // The second lock comes 0.2 s after the first. In the first row it would end at 0.7 s, so 2.0
  // stands; in the second it ends at 2.2 s, past 0.5. The room is tested 0.05 s before and 0.05 s
  // after the end.
  for (const auto& [first, second, end] : {std::tuple{2.0, 0.5, 2.0}, {0.5, 2.0, 2.2}}) {
    ui().Lock(true, first);
    Wait(0.2);
    ui().Lock(true, second);
    Wait(end - 0.25);
    EXPECT_FALSE(CanReach("spr_attic_1"));
    Wait(0.1);
    EXPECT_TRUE(CanReach("spr_attic_1"));
  }
  ui().Lock(true, 0);
  EXPECT_FALSE(ui().IsInputLocked());

  ui().Lock(true, 5);
  platform().loader().SetLevelPaused(true);
  ui().Lock(true, 1);
  // On a paused level input does not count as locked, even with a lock of 5 s set just before.
  EXPECT_FALSE(ui().IsInputLocked());
}

TEST_F(InterfaceTest, TheCompoundItemPanelIgnoresRequestsWhileItFades) {
  extra_widgets_ = {InterfaceWidget::ComplexInv};
  Start();
  ui().ComplexInvShow("inv_1");
  ui().ComplexInvHide();
  // Both the hiding and the second item arrive during the fade-in and are dropped, not queued:
  // after the fade the panel holds inv_1.
  ui().ComplexInvShow("inv_2");
  EXPECT_EQ(ui().GetCurrentComplexInv(), "");
  Wait(1);
  EXPECT_EQ(ui().GetCurrentComplexInv(), "inv_1");
  EXPECT_TRUE(CanReach("inv_1"));
  ui().ComplexInvHide();
  Wait(1);
  EXPECT_FALSE(obj("inv_1").parent().Exists());
}

TEST_F(InterfaceTest, AFrameIsNoSmallerThanItsCornersAndMiddle) {
  Start();
  const GridSizing sizing{.corner = {247, 131}, .mid = {1, 1}, .border = {0, 120}, .fixed = {400, 0}, .min = {0, 130}};
  // The width of 300 gives way to the fixed 400, and the height is 50 plus the border of 120.
  // Below, 0 + 120 is raised to the minimum of 130, and where the limits clash the maximum of 490
  // beats the minimum of 500.
  EXPECT_EQ(GetParamsForGrid(sizing, {300, 50}), (Vec2{400, 170}));
  EXPECT_EQ(GetParamsForGrid(sizing, {300, 0}), (Vec2{400, 130}));
  EXPECT_EQ(GetParamsForGrid({.min = {500, 0}, .max = {490, 0}}, {10, 10}), (Vec2{490, 10}));

  const Obj grid = platform().scene().Create(Kind::Grid, "grd_note");
  const Obj corner = platform().scene().Create(Kind::Group, "pnt_note_rgt_top");
  // Two corners and the middle need 2 * 247 + 1 = 495, more than the 400 asked for, while 2 * 131
  // + 1 = 263 fits into 300. The grid's points are whole numbers, but the input area and the
  // corner keep the half of 247.5.
  FrameGridSet(platform().scene(), "note", {400, 300}, sizing);
  EXPECT_EQ(grid.node()->grid_points[0], (Vec2{-247, -150}));
  EXPECT_EQ(grid.node()->grid_points[9], (Vec2{0, 19}));
  EXPECT_EQ(grid.input_rect(), (Rect{-247.5, -150, 495, 300}));
  EXPECT_EQ(corner.pos(), (Vec2{247.5, -150}));
}

class KeyTaskTest : public BarsTest {
 protected:
  // Waits for a card, closes it, and gives its header.
  std::string ReadCard() {
    // The card has to be fully up before it is read and pressed. The method returns right after
    // the press, with the card still closing.
    Settle();
    const std::string header = obj("txt_int_dialog_task_header").shown_text();
    Click("obj_int_dialog_task");
    return header;
  }
};

TEST_F(KeyTaskTest, CardsQueueAndEachEndOperationRunsOnce) {
  Start();
  std::string ends;
  ui().KeyTaskAdd("sweep", [&] { ends += "1"; });
  Wait(0.3);
  ui().KeyTaskDone("sweep", true, [&] {
    ends += "2";
    ui().KeyTaskAdd("leave", [&] { ends += "3"; });
  });
  // The task changes at once, although neither card has been read yet.
  EXPECT_EQ(state().task_current, "none");
  EXPECT_EQ(ReadCard(), "New task");
  EXPECT_EQ(ReadCard(), "Task complete");
  Settle();
  // The card for "leave" is now up, but its end operation waits until that card goes.
  EXPECT_EQ(ends, "12");

  // A card that the player has had time to see makes way by itself.
  ui().DialogTaskShow("leave", TaskState::CurrentTask, [&] { ends += "4"; });
  EXPECT_EQ(ReadCard(), "Current task");
  Settle();
  // The 3 comes before the 4: the card that gave way still ran its own end operation, and did so
  // first.
  EXPECT_EQ(ends, "1234");
  EXPECT_TRUE(CanReach("spr_attic_1"));
}

// The press that closes a card, and every press while it fades out and the next card comes up, stays off the room.
TEST_F(KeyTaskTest, PressesOnCardsThatComeAndGoStayOffTheRoom) {
  Start();
  int reached = 0;
  const Obj box = obj("spr_attic_1");
  box.OnPress([&] { ++reached; });
  const Vec2 point = box.ScreenPos();
  const DialogTask& card = *ui().Find<DialogTask>();
  ui().KeyTaskDone("sweep", true, [&] { ui().KeyTaskAdd("leave"); });
  Settle();
  // Closes the first card. The seven presses that follow end 1.4 s later, before the second card
  // is fully up at 2.1 s.
  Click(point);
  // The first card fades out in 0.7 s, and the second fades in with its text in 1.4 s more.
  for (int press = 0; press < 7; ++press) {
    Wait(0.2);
    Click(point);
  }
  Settle();
  ASSERT_TRUE(card.show());
  ASSERT_EQ(obj("txt_int_dialog_task_header").shown_text(), "New task");
  // The first of these presses closes the second card, and the other three fall within its fade of
  // 0.7 s.
  for (int press = 0; press < 4; ++press) {
    Wait(0.15);
    Click(point);
  }
  Settle();
  EXPECT_FALSE(card.busy());
  EXPECT_EQ(reached, 0);
  Click(point);
  // The same point reaches the box once no card is left, so the earlier presses were held back and
  // did not simply miss.
  EXPECT_EQ(reached, 1);
}

// A name asked for just before, as when an item is pressed to be dragged and used, does not stay under the card.
TEST_F(KeyTaskTest, ACardTakesAwayTheTooltipBeneathIt) {
  Start();
  for (const double shown_for : {0.0, 0.5}) {
    ui().PopupShow("str_sample_first");
    Wait(shown_for);
    ui().KeyTaskAdd("sweep");
    Wait(1);
    EXPECT_FALSE(obj("obj_int_popup_impl").visible()) << shown_for;
    ReadCard();
    Settle();
  }
}

TEST_F(KeyTaskTest, TheButtonBringsUpTheSavedTask) {
  // The saved task is put into the state as the level is entered, so no card announces it.
  Jump("bars", {}, [](ProfileState& state) { state.task_current = "sweep"; });
  Click("obj_int_button_task");
  EXPECT_EQ(ReadCard(), "Current task");
  EXPECT_EQ(obj("txt_int_dialog_task_description").shown_text(), "Sweep the attic.");

  // Without the second argument the task ends with no card, and the button goes with it.
  ui().KeyTaskDone("sweep");
  Settle();
  EXPECT_FALSE(CanReach("obj_int_button_task"));
  EXPECT_FALSE(CanReach("obj_int_dialog_task"));
}

TEST_F(KeyTaskTest, ALevelWithoutTheWidgetsLeavesTheTaskAlone) {
  Jump("bars", {}, [](ProfileState& state) { state.task_current = "sweep"; });
  ui().WidgetRemove(InterfaceWidget::Button_Task);
  ui().WidgetRemove(InterfaceWidget::Dialog_Task);
  // With its widgets removed the call must not run the end operation, nor may the next one replace
  // the saved task.
  ui().KeyTaskDone("sweep", true, [] { ADD_FAILURE(); });
  ui().KeyTaskAdd("leave");
  Wait(3);
  EXPECT_EQ(state().task_current, "sweep");
}

}  // namespace
