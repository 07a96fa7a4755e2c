/*
 * Checks when event handlers run: instant ones at the raise, the others once their place is
 * served. Each handler appends its mark to ran_, so the string records both the order and the
 * number of runs.
 */
#include "shared/event_queue.h"

#include "fixtures/fixture_levels.h"
#include "shared/navigation.h"
#include "support/game_test.h"

namespace {

class EventQueueTest : public GameTest {
 protected:
  EventQueueTest() : GameTest(FixtureLevels()) { Jump("fixture"); }

  common::EventQueue& events() { return level().events(); }
  void On(std::string_view event, char mark, std::string_view place = common::INSTANT) {
    events().AddSubscriber(
        event, [this, mark] { ran_ += mark; }, place);
  }

  std::string ran_;
};

TEST_F(EventQueueTest, AWaitingHandlerRunsOnceWhenItsPlaceIsServed) {
  On("bell", 'a', "rm_attic");
  On("bell", 'p', "rm_porch");
  On("bell", 'i');
  events().CallEventHandler("bell", "zz_bench");
  events().CallEventHandler("bell", "zz_bench");
  EXPECT_EQ(ran_, "ii");
  // An event without subscribers still serves the current room, so the porch's waiting 'p' runs,
  // once for two raises.
  events().CallEventHandler("nothing");
  Goto("rm_attic");
  EXPECT_EQ(ran_, "iipa");
}

TEST_F(EventQueueTest, ARaiseServesTheZonesFromTheBottomAndThenTheRoom) {
  level().navigation().GotoSubRoom("zz_bench");
  level().navigation().GotoSubRoom("zz_drawer");
  On("bell", 'r', "rm_porch");
  On("bell", '2', "zz_drawer");
  On("bell", '1', "zz_bench");
  On("bell", 'i');
  events().CallEventHandler("bell");
  EXPECT_EQ(ran_, "1i2r");
}

TEST_F(EventQueueTest, AnEntryThatANestedRaiseMovesPastTheWalkWaitsForTheNextServing) {
  On("bell", 'x', "zz_bench");
  events().AddSubscriber(
      "bell", [this] { events().CallEventHandler("nothing", "zz_bench"); }, "rm_attic");
  // Subscribed last on purpose: the nested raise runs x and removes it, which shifts y to a
  // position the walk has already passed.
  On("bell", 'y', "rm_attic");
  events().CallEventHandler("bell", "rm_attic");
  EXPECT_EQ(ran_, "x");
  events().CallRoomEventHandlers("rm_attic");
  EXPECT_EQ(ran_, "xy");
}

}  // namespace
