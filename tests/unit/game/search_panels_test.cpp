/*
 * Drives two searches, ho_clutter with its task list and ho_altar with its item panel, through
 * clicks, drags and room changes, and checks what the panels, the inventory bar and the progress
 * show afterwards. Start() comes before the first Goto(), and leaving for rm_attic and returning
 * is how the tests check what a search keeps. Steps that animate are followed by Settle() or a
 * timed Wait(), while checks placed before those look at the state in mid-change.
 */
#include "levels/common/searches.h"
#include "shared/interface/item_panel.h"
#include "shared/progress.h"
#include "unit/game/bars_fixture.h"

namespace {

using testing::ElementsAre;
using testing::Field;

class SearchPanelsTest : public BarsTest {
 protected:
  Obj Line(int number) { return obj(Join("txt_int_taskpanel_task_", number)); }
  std::vector<std::string> PanelItems() { return ui().Find<ItemPanel>()->items(); }
};

// Compares the object's name alone, so a hint point matches whatever its other fields hold.
auto PointOn(const char* name) { return Field(&HoHintPoint::obj_name, name); }

TEST_F(SearchPanelsTest, TheListResumesWithWhatIsLeft) {
  Start();
  Goto("ho_clutter");
  const Color normal = Line(1).font_color();
  EXPECT_EQ(Line(2).shown_text(), "Very old foreign silver coin (2)");
  EXPECT_LE(Line(2).size().x, 160);
  EXPECT_NE(Line(3).font_color(), normal);

  Click("spr_clutter_owl");
  Click("spr_clutter_coin_1");
  logic().searches().UnmarkTask("clutter", "bell");
  Goto("rm_attic");
  Goto("ho_clutter");
  EXPECT_NE(Line(1).font_color(), normal);
  EXPECT_EQ(Line(2).shown_text(), "Very old foreign silver coin");
  EXPECT_EQ(Line(3).font_color(), normal);

  Click("spr_clutter_coin_2");
  EXPECT_FALSE(level().progress().IsEventDone("win_clutter"));
  Click("spr_clutter_bell");
  EXPECT_TRUE(level().progress().IsEventDone("win_clutter"));
}

TEST_F(SearchPanelsTest, TheLastFindWinsAtOnceAndIsAnnouncedOnceAfterItsEffect) {
  Start();
  Goto("ho_clutter");
  // The reference is bound before the clicks and read twice, so it must see events recorded later:
  // none while input is locked, one after Settle().
  const auto& announced = Record<Event_DialogHo_Show>();
  for (const char* object : {"owl", "bell", "coin_1", "coin_2"}) Click(Join("spr_clutter_", object));
  EXPECT_TRUE(ui().IsInputLocked());
  EXPECT_EQ(state().current_slot().common.currentroom, "rm_attic");
  EXPECT_EQ(announced.size(), 0);

  Settle();
  EXPECT_EQ(announced.size(), 1);
  EXPECT_FALSE(ui().IsInputLocked());
  EXPECT_FALSE(obj("obj_int_taskpanel_impl").visible());
  EXPECT_EQ(obj("int_inventory").alp(), 1);
}

// The bar comes back over the place of the list or the item panel as it goes: the leaving one must be out of sight
// before its slide has taken it to the screen's edge, and be whole again when the next search opens it.
TEST_F(SearchPanelsTest, TheListAndTheItemPanelFadeAsTheyGoAndComeBackWhole) {
  struct Case {
    const char* search;
    const char* look;
    double hidden_y;
    double gone_after;
    void (Interface::*hide)();
  };
  for (const Case& c : {Case{"ho_clutter", "int_taskpanel_impl", 777, 0.4, &Interface::TaskPanelHide},
                        Case{"ho_altar", "int_itempanel_impl", 790, 0.3, &Interface::ItemPanelHide}}) {
    Start();
    Goto(c.search);
    Settle();
    // The same object is held through the hiding and the return, so the last check proves that its
    // alpha was restored to 1 and not left at 0.
    const Obj look = obj(c.look);
    (ui().*c.hide)();
    Wait(c.gone_after);
    EXPECT_EQ(look.alp(), 0) << c.search;
    EXPECT_LT(look.pos().y, c.hidden_y) << c.search;
    EXPECT_GT(obj("int_inventory").alp(), 0) << c.search;

    Settle();
    Goto("rm_attic");
    Goto(c.search);
    EXPECT_EQ(look.alp(), 1) << c.search;
  }
}

TEST_F(SearchPanelsTest, AHintShowsTheLiveStartOfTheFirstChainThatHasOne) {
  Start();
  Goto("ho_clutter");
  for (const char* object : {"owl", "coin_1", "coin_2"}) Click(Join("spr_clutter_", object));
  const auto& hints = Record<Command_Effect_ShowHoHint>();
  const auto& refusals = Record<Event_HoHint_NoObjects>();
  // With the owl and both coins found, only the bell's chain is left. Both inputs on gives lid and
  // bell, one gives that one alone, and none gives a refusal: four calls, three hints, one
  // refusal.
  for (const auto& [lid, bell] : {std::pair{true, true}, {true, false}, {false, true}, {false, false}}) {
    obj("obj_clutter_lid").SetInput(lid);
    obj("spr_clutter_bell").SetInput(bell);
    ui().TaskPanelHoHintShow();
  }
  ASSERT_EQ(hints.size(), 3);
  EXPECT_THAT(hints[0].hint, ElementsAre(PointOn("obj_clutter_lid"), PointOn("spr_clutter_bell")));
  EXPECT_THAT(hints[1].hint, ElementsAre(PointOn("obj_clutter_lid")));
  EXPECT_THAT(hints[2].hint, ElementsAre(PointOn("spr_clutter_bell")));
  EXPECT_EQ(refusals.size(), 1);

  // The three hints name four points in total (2 + 1 + 1), yet only two children may be left here,
  // so effects must not pile up from call to call.
  EXPECT_EQ(obj("obj_int_effects_impl").children().size(), 2);
  Wait(3.1);
  EXPECT_EQ(obj("obj_int_effects_impl").children().size(), 0);
}

TEST_F(SearchPanelsTest, ASearchWithItsOwnPanelNeedsNoTextsOrLines) {
  Start();
  Goto("ho_clutter");
  const Obj panel = platform().scene().Create(Kind::Group, "obj_clutter_taskpanel");
  std::vector<HoTask> tasks;
  for (int i = 1; i <= 20; ++i) tasks.push_back({.name = Join("part_", i)});
  ui().TaskPanelShow(tasks);
  ui().HideTextPanel("clutter");
  // part_20 is the last task pushed, which is why back() is the one to be completed below.
  ui().TaskPanelTaskComplete("clutter", "part_20", "spr_clutter_owl");
  Settle();
  EXPECT_EQ(panel.ScreenPos(), obj("spr_int_taskpanel").ScreenPos());
  EXPECT_FALSE(obj("obj_int_taskpanel").visible());
  EXPECT_TRUE(ui().TaskPanelTasks().back().completed);
}

TEST_F(SearchPanelsTest, ThePanelEmptiesOverTwoVisits) {
  Start();
  Goto("ho_altar");
  Drag("itm_altar_9", "obj_altar_9");
  Drag("itm_altar_1", "obj_altar_1");
  Press("itm_altar_2");
  MoveTo({500, 500});
  // The room changes while item 2 is still held, and the button is released only afterwards. The
  // item must return to its group, or the second visit would be one short.
  Goto("rm_attic");  // with an item in the hand
  Release();
  EXPECT_EQ(obj("itm_altar_2").parent(), obj("obj_altar_items"));

  Goto("ho_altar");
  const auto& announced = Record<Event_DialogHo_Show>();
  // Items 9 and 1 were placed on the first visit, which leaves 2 to 8. The loop checks for the win
  // before each drag, so even with only item 8 left it must not have come.
  ASSERT_EQ(PanelItems().size(), 7);
  for (int i = 2; i <= 8; ++i) {
    EXPECT_FALSE(level().progress().IsEventDone("win_altar"));
    Drag(Join("itm_altar_", i), Join("obj_altar_", i));
  }
  EXPECT_TRUE(level().progress().IsEventDone("win_altar"));
  EXPECT_EQ(announced.size(), 1);
}

TEST_F(SearchPanelsTest, OverlappingFlyBacksEachGiveTheirItemBack) {
  Start();
  Goto("ho_altar");
  Drag("itm_altar_1", Vec2{0, -600});
  Click(obj("itm_altar_2").ScreenPos());
  // Both items must be without input at this moment, which proves that the second flight began
  // before the first ended. Without that overlap the test would show nothing.
  ASSERT_FALSE(obj("itm_altar_1").input() || obj("itm_altar_2").input());
  Wait(1);
  EXPECT_TRUE(CanReach("itm_altar_1"));
  EXPECT_TRUE(CanReach("itm_altar_2"));
}

TEST_F(SearchPanelsTest, APanelHintScrollsToAnItemWhoseTargetIsOpen) {
  Start();
  Goto("ho_altar");
  // Closing targets 1 to 8 leaves item 9 as the one the hint can choose, and it starts out of
  // reach, so reaching it later proves the scroll.
  for (int i = 1; i <= 8; ++i) obj(Join("obj_altar_", i)).SetInput(false);
  ASSERT_FALSE(CanReach("itm_altar_9"));
  ui().ItemPanelHoHintShow();
  Wait(0.5);
  EXPECT_TRUE(CanReach("itm_altar_9"));
  EXPECT_EQ(obj("anm_int_effects_ho_hint_itm_altar_9").ScreenPos(), obj("itm_altar_9").ScreenPos());
  EXPECT_EQ(obj("anm_int_effects_ho_hint_obj_altar_9").ScreenPos(), obj("obj_altar_9").ScreenPos());
}

TEST_F(SearchPanelsTest, ClosingTheGuideBringsTheBarBackOnlyOutsideASearch) {
  extra_widgets_ = {InterfaceWidget::StrategyGuide};
  Start();
  for (const std::string_view room : {"ho_altar", "ho_clutter", "rm_attic"}) {
    Goto(room);
    ui().StrategyGuideShow();
    Click("btn_int_strategy_guide_button_close");
    Settle();
    EXPECT_EQ(obj("int_inventory").visible(), room == "rm_attic") << room;
    EXPECT_EQ(obj("int_inventory").input(), room == "rm_attic") << room;
  }
}

// In the mystery room the bar stays away after a task list, but the item panel gives it back: the hub hides it again.
TEST_F(SearchPanelsTest, InTheMysteryRoomOnlyTheItemPanelBringsTheBarBack) {
  Start();
  state().currentprogress = ProgressType::Scr;
  // The order matters: the task list goes first and leaves the bar hidden, so its being visible
  // after ho_altar is the item panel's doing.
  for (const std::string_view search : {"ho_clutter", "ho_altar"}) {
    Goto(search);
    Goto("rm_attic");
    Settle();
    EXPECT_EQ(obj("int_inventory").visible(), search == "ho_altar") << search;
    EXPECT_TRUE(obj("int_inventory").input()) << search;
  }
}

TEST_F(SearchPanelsTest, TheHeadersTabsSwapTheListAndTheBar) {
  extra_widgets_ = {InterfaceWidget::TaskHeader};
  Start();
  ui().InventoryItemAdd("inv_1");
  Goto("ho_clutter");
  Settle();
  EXPECT_FALSE(CanReach("inv_1"));

  Click("obj_int_taskheader_inventory");
  // The second press on the same tab must change nothing; if it toggled, the bar would be out of
  // reach again.
  Click("obj_int_taskheader_inventory");
  EXPECT_TRUE(CanReach("inv_1"));

  Click("spr_clutter_owl");  // a find brings the list back
  EXPECT_FALSE(CanReach("inv_1"));
  EXPECT_EQ(obj("int_inventory").pos_z(), 9);
  EXPECT_EQ(obj("int_taskpanel").pos_z(), 10);

  Goto("rm_attic");
  Settle();
  EXPECT_TRUE(obj("int_inventory").input());
  EXPECT_FALSE(obj("int_taskheader").visible());
}

TEST_F(SearchPanelsTest, WithTheHeaderTheBarIsOutOfSightBehindEitherPanel) {
  extra_widgets_ = {InterfaceWidget::TaskHeader};
  Start();
  ui().InventoryItemAdd("inv_1");
  Settle();
  const Obj bar = obj("int_inventory");
  // The loop goes from one search straight to the other, so the bar must stay hidden across that
  // change too. It ends in ho_clutter, where the tabs are then pressed.
  for (const std::string_view room : {"ho_altar", "ho_clutter"}) {
    Goto(room);
    Settle();
    EXPECT_FALSE(bar.visible()) << room;
  }

  Click("obj_int_taskheader_inventory");
  EXPECT_TRUE(bar.visible());
  EXPECT_EQ(bar.alp(), 1);
  Click("obj_int_taskheader_taskpanel");
  EXPECT_FALSE(bar.visible());

  Goto("rm_attic");
  Settle();
  EXPECT_TRUE(bar.visible());
  EXPECT_EQ(bar.alp(), 1);
}

}  // namespace
