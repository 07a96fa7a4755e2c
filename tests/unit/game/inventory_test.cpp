/*
 * Drives the item bar in a running game and checks what a player would notice: which items the
 * pointer can reach, where they stand and whether the bar is open. A test starts the game through
 * Start or a jump that edits the profile, then mixes direct calls on the interface with clicks and
 * drags. Flights, scrolling and hiding take game time, so the waits belong to the scenarios: a
 * short one looks at a movement under way, a long one at its end. The rebuilding of a save goes
 * through while_loading_, which has to be set before the start or jump that loads it.
 */
#include "shared/interface/inventory.h"

#include "levels/common/items.h"
#include "platform/cursor_manager.h"
#include "unit/game/bars_fixture.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class InventoryTest : public BarsTest {
 protected:
  Inventory& bar() { return *ui().Find<Inventory>(); }
  void StartHiding() {
    Jump("bars", {}, [](ProfileState& state) { state.inventory_autohide = true; });
  }
  void Give(int count) {
    for (int i = 1; i <= count; ++i) ui().InventoryItemAdd(Join("inv_", i));
    Wait(0.5);
  }
  // The numbers of the items that the pointer can reach, from left to right.
  std::string InView() {
    std::string numbers;
    for (const std::string& item : ui().InventoryItems()) {
      // The object name of "inv_3" is "3", so a view reads as one string; that stays unambiguous
      // only while the numbers have one digit.
      if (CanReach(item)) numbers += GetObjectName(item);
    }
    return numbers;
  }
};

TEST_F(InventoryTest, CopiesFlyIntoOneSlotAndOpenTheBarMeanwhile) {
  StartHiding();
  std::string calls;
  ui().InventoryItemAdd("inv_1", "spr_attic_1", [&] { calls += "a"; });
  // The callback of the second add answers for both arrivals, hence "bb" further down and not
  // "ab".
  ui().InventoryItemAdd("inv_1", "spr_attic_2", [&] { calls += "b"; });
  Wait(0.1);
  EXPECT_TRUE(bar().opened());
  EXPECT_FALSE(CanReach("inv_1"));

  Wait(3);
  EXPECT_EQ(calls, "bb");
  EXPECT_EQ(bar().count("inv_1"), 2);
  EXPECT_FALSE(obj("spr_attic_1").Exists());
  EXPECT_EQ(obj("sub_int_inventory_1").scale(), (Vec2{1, 1}));
  EXPECT_FALSE(bar().opened());

  // One removal empties the slot, although its count is 2.
  ui().InventoryItemRemove("inv_1");
  EXPECT_THAT(ui().InventoryItems(), IsEmpty());
}

TEST_F(InventoryTest, TheWindowFollowsAddsArrowsHintsAndRemovals) {
  Start();
  Give(9);
  // Seven items fit. Of nine, the newest seven are in view, and at that end of the row the right
  // arrow is out of reach.
  EXPECT_EQ(InView(), "3456789");
  EXPECT_FALSE(CanReach("obj_int_inventory_btn_right"));

  Click("obj_int_inventory_btn_left");
  Click("obj_int_inventory_btn_left");  // lost in the move
  EXPECT_FALSE(CanReach("inv_9"));      // though it is still shrinking away
  Wait(0.5);
  // One step to the left moves the window by one item; had the second click counted, it would read
  // "1234567".
  EXPECT_EQ(InView(), "2345678");

  ui().InventoryShowObject("inv_1");
  Wait(0.1);
  ui().InventoryShowObject("inv_9");  // turns round half-way
  Wait(0.5);
  EXPECT_EQ(InView(), "3456789");

  // With eight items left the window is still full, so inv_2 moves in from the left. Once inv_1
  // goes too, the remaining seven all fit and the left arrow has nothing to reach.
  ui().InventoryItemRemove("inv_5");
  Wait(0.5);
  EXPECT_EQ(InView(), "2346789");
  ui().InventoryItemRemove("inv_1");
  Wait(0.5);
  EXPECT_EQ(InView(), "2346789");
  EXPECT_FALSE(CanReach("obj_int_inventory_btn_left"));
}

TEST_F(InventoryTest, AnItemFliesBackUnlessItsUseTakesIt) {
  Start();
  Give(2);
  int drops = 0;
  // The handler runs on every drop, wherever it lands. Returning false sends the item back to its
  // slot; returning true means that the handler has dealt with it, here by removing it itself.
  logic().items().AddUse("inv_1", [&] {
    ++drops;
    if (!obj("inv_1").DropsOn(obj("obj_attic_chest"))) return false;
    ui().InventoryItemRemove("inv_1");
    return true;
  });
  const Vec2 slot = obj("inv_1").ScreenPos();

  Drag("inv_1", Vec2{0, -300});
  Wait(1);
  EXPECT_EQ(obj("inv_1").ScreenPos(), slot);
  EXPECT_EQ(obj("itm_int_inventory_1").scale(), (Vec2{0.64, 0.64}));

  Drag("inv_1", "obj_attic_chest");
  Wait(1);
  // The row closes up, so inv_2 now stands where inv_1 stood.
  EXPECT_EQ(obj("inv_2").ScreenPos(), slot);
  EXPECT_EQ(platform().cursors().current(), platform::Cursor::Default);

  // Given back, it is wrapped once, not twice.
  ui().InventoryItemAdd("inv_1", "spr_attic_1");
  Drag("inv_1", "obj_attic_chest");
  EXPECT_EQ(drops, 3);
  EXPECT_THAT(ui().InventoryItems(), ElementsAre("inv_2"));
}

TEST_F(InventoryTest, AnItemRemovedInTheAirDoesNotHoldTheBarOpen) {
  StartHiding();
  // The ways run one after another in the same game, so whatever one of them left behind would
  // spoil the next.
  const std::pair<const char*, Callback> ways[] = {
      {"flying in", [&] { ui().InventoryItemAdd("inv_1", "spr_attic_1"); }},
      {"flying in for the second time",
       [&] {
         ui().InventoryItemAdd("inv_1", "spr_attic_2");
         ui().InventoryItemRemove("inv_1");
         ui().InventoryItemAdd("inv_1", "spr_attic_3");
       }},
      {"flying back",
       [&] {
         ui().InventoryItemAdd("inv_1", "spr_attic_4");
         Drag("inv_1", Vec2{0, -400});
       }},
      {"at the pointer",
       [&] {
         ui().InventoryItemAdd("inv_1", "spr_attic_5");
         Press("inv_1");
         MoveTo({300, 400});
       }},
  };
  for (const auto& [name, lift] : ways) {
    SCOPED_TRACE(name);
    lift();
    EXPECT_TRUE(bar().opened());
    ui().InventoryItemRemove("inv_1");
    // The pointer lets go after the item is gone, which matters for the last way; in the others
    // nothing is held by then.
    Release();
    Wait(3);
    EXPECT_FALSE(bar().opened());
    EXPECT_THAT(ui().top().children(), testing::Not(testing::Contains(testing::Property(&Obj::kind, Kind::Group))));
    EXPECT_EQ(platform().cursors().current(), platform::Cursor::Default);
  }
}

TEST_F(InventoryTest, RebuildingASaveFliesNothingAndSurvivesRepeats) {
  int arrivals = 0;
  while_loading_ = [&](Interface& ui) {
    for (int pass = 0; pass < 2; ++pass) {
      for (int i = 1; i <= 9; ++i) ui.InventoryItemAdd(Join("inv_", i), Join("spr_attic_", i), [&] { ++arrivals; });
      // The second removal of inv_2 finds nothing and must do no harm. Both passes end with the
      // same six items.
      for (const char* used : {"inv_9", "inv_2", "inv_2", "inv_5"}) ui.InventoryItemRemove(used);
    }
    // Checked with no wait: 2 passes of 9 adds have already called back 18 times, even for items
    // that the bar held from the first pass.
    EXPECT_EQ(arrivals, 18);
    EXPECT_FALSE(ui.scene().Exists("spr_attic_1"));
  };
  Start();
  EXPECT_EQ(InView(), "134678");
}

// The rebuilding takes the items in the order of the story; the save puts them back in the row that play left.
TEST_F(InventoryTest, RebuildingASavePutsTheRowBackInItsSavedOrder) {
  using Order = std::optional<std::vector<std::string>>;
  // In the third case inv_gone and inv_9 are not in the bar and the second inv_3 is a repeat, so
  // the save gives 3, 1 and the rest follow as 2, 4, 5.
  const std::pair<Order, std::string> cases[] = {
      {std::nullopt, "12345"},  // a save from before the row was kept
      {Order{{"inv_4", "inv_2", "inv_5", "inv_1", "inv_3"}}, "42513"},
      // What the save does not name, or names only again, goes last in the order of the story.
      {Order{{"inv_3", "inv_gone", "inv_1", "inv_3", "inv_9"}}, "31245"},
      {Order{std::vector<std::string>{}}, "12345"},
  };
  for (const auto& [order, expected] : cases) {
    while_loading_ = [](Interface& ui) {
      for (int i = 1; i <= 9; ++i) ui.InventoryItemAdd(Join("inv_", i));
      for (const char* used : {"inv_9", "inv_6", "inv_7", "inv_8"}) ui.InventoryItemRemove(used);
    };
    Jump("bars", {}, [&](ProfileState& state) { state.current_slot().common.inventory = order; });
    std::string row;
    for (const std::string& item : ui().InventoryItems()) row += GetObjectName(item);
    EXPECT_EQ(row, expected);
    EXPECT_EQ(read_state().current_slot().common.inventory, order) << "the rebuilding does not write the row";

    ui().InventoryItemAdd("inv_6");
    ui().InventoryItemRemove("inv_2");
    // The first changes in play write the row. An unwritten one becomes an empty list here, which
    // fails the comparison instead of throwing.
    EXPECT_THAT(read_state().current_slot().common.inventory.value_or(std::vector<std::string>{}),
                ElementsAreArray(ui().InventoryItems()));
  }
}

TEST_F(InventoryTest, ThePadlockSwitchesTheAutoHide) {
  Start();
  Click("obj_int_button_lock");
  Wait(1);
  EXPECT_TRUE(state().inventory_autohide);
  EXPECT_EQ(obj("int_inventory_impl").pos().y, 790);

  Click("spr_int_inventory");
  // The opened bar is still up after 10 seconds and down after 11.5, so the 12 seconds waited
  // below are enough to show that it no longer hides.
  Wait(10);
  EXPECT_EQ(obj("int_inventory_impl").pos().y, 710);
  Wait(1.5);
  EXPECT_EQ(obj("int_inventory_impl").pos().y, 790);

  Click("obj_int_button_lock");
  Wait(12);
  EXPECT_FALSE(state().inventory_autohide);
  EXPECT_EQ(obj("int_inventory_impl").pos().y, 710);
}

}  // namespace
