/*
 * Plays pointer and keyboard input into small XML scenes and checks which object answers, where
 * dragged things end up and which callbacks run. A test shows a scene, which restarts the
 * platform, hangs Note callbacks on its objects and then makes gestures through the fixture's
 * helpers. TakeCalls empties the list it returns, so a check sees only the calls made since the
 * one before it.
 */
#include <cmath>
#include <optional>
#include <tuple>

#include "platform/item_transporter.h"
#include "platform/keyboard.h"
#include "platform/message_bus.h"
#include "platform/messages.h"
#include "unit/platform/scene_test.h"

namespace platform {
namespace {

class SceneInput : public SceneTest {
 protected:
  // A draggable piece at (100, 100) that notes its drag's start and drop.
  Obj ShowPiece(PlatformInfo info = {}) {
    // The drag attribute alone lets the sprite take presses, here from 80 to 120 each way. The
    // hand and the slot have no hit area, so they take no press unless a test gives them one.
    Show(R"(<group name='tray'><sprite name='piece' at='100 100' size='40' drag='1'/></group>
            <group name='hand' at='500 500'/><group name='slot' at='300 700'/>)",
         std::move(info));
    return obj("piece").On(Trigger::DragStart, Note("start")).On(Trigger::Drop, Note("drop"));
  }

  void PressAt(Vec2 point) {
    pointer().Move(point);
    pointer().Press();
  }
  // With both points the same this is a click or, on a phone, a tap.
  void Drag(Vec2 from, Vec2 to) {
    PressAt(from);
    pointer().Move(to);
    pointer().Release();
  }
  ItemTransporter& transporter() { return platform().transporter(); }
};

// Sizes are centred on the object, so 99 reaches 49.5 to either side and covers x = 30, while 20
// reaches only 10. The mirrored sprite is hit because its scale of -1 turns the offset of -30 into
// 30, and the narrow one because a quarter turn lays its long side along x. A child with a
// negative z lies behind its parent and gets the press only where the parent leaves it free.
TEST_F(SceneInput, TheTopmostObjectWithInputTakesThePress) {
  // Each is laid over "under"; the pointer is at (30, 0).
  const std::pair<const char*, const char*> cases[] = {
      {"<sprite name='it' size='99' input='1' alp='0' active='0'/>", "it"},
      {"<sprite name='it' size='99'/>", "under"},
      {"<sprite name='it' size='99' input='1' z='-1'/>", "under"},
      {"<sprite name='it' size='99' input='1' scale='1 0'/>", "under"},
      {"<sprite name='it' size='20' input='1' scale='-1' offset='-30 0'/>", "it"},
      {"<sprite name='it' size='99' hit='20 20'/>", "under"},
      {"<sprite name='it' size='10 99' input='1' ang='90deg'/>", "it"},
      {"<sprite name='it' size='99' input='1'><group name='behind' hit='99' z='-1'/></sprite>", "it"},
      {"<sprite name='it' size='9' input='1'><group name='behind' hit='99' z='-1'/></sprite>", "behind"},
      {"<group input='0'><group name='it' hit='99'/></group>", "under"},
      {"<group crop='20 20'><group name='it' hit='99'/></group>", "under"},
      {"<group name='it' hit='99' visible='0'/>", "under"},
      {"<gate name='it' hit='99' visible='0'><group name='mark' hit='99'/></gate>", "it"},
      {"<group visible='0'><gate name='it' hit='99'/></group>", "under"},
  };
  // In the last two cases a hidden gate still takes the press itself, though its child does not,
  // and a hidden parent silences it.
  for (const auto& [objects, expected] : cases) {
    Show(std::string("<group name='under' hit='200'/>") + objects);
    EXPECT_EQ(pointer().ObjectAt({30, 0}).name(), expected) << objects;
  }
}

TEST_F(SceneInput, ChangesOfOrderAndCoverAreSeenByAPointerThatStandsStill) {
  // With equal z the later sibling lies on top, so b, from 30 to 90 in x, leaves free only the
  // strip of a from 20 to 30.
  Show("<group name='a' at='50 50' hit='60'/><group name='b' at='60 50' hit='60'/>");
  for (const std::string name : {"a", "b"}) obj(name).OnHover(Note("+" + name), Note("-" + name));
  pointer().Move({50, 50});
  EXPECT_LT(pointer().ReachablePoint(obj("a")).value().x, 30);
  // Attaching an object to the parent it already has puts it after its siblings, and so on top.
  obj("a").AttachTo(obj("room"));
  Tick();
  obj("b").SetPosZ(1).SetPosX(50);
  Tick(2);
  EXPECT_FALSE(pointer().ReachablePoint(obj("a")));
  obj("b").Delete();
  Tick();
  // The deleted b gets no second "-b" before the last "+a".
  EXPECT_THAT(TakeCalls(), ElementsAre("+b", "-b", "+a", "-a", "+b", "+a"));
}

TEST_F(SceneInput, AReachablePointIsTheFirstCentreOfEverFinerCellsThatNothingCovers) {
  // "it" spans 165 to 435 each way, so its finest cells are 10 wide, with centres from 170 to 430. Turned by 45
  // degrees, it stands on a corner, its corner cells' centres 130 * sqrt(2) from its own and the next cells' some 7
  // less: a cover that ends at 480 or starts at 120, either way, leaves one corner cell alone free.
  const double corner = 300 + 130 * std::sqrt(2.0), opposite = 600 - corner;
  // A cover's hit gives left, top, width and height. The one that ends at x = 425 leaves only the
  // centres at 430, of which the topmost, at y = 170, comes first.
  const std::tuple<const char*, const char*, std::optional<Vec2>> cases[] = {
      {"", "150 150 300 300", std::nullopt},
      {"", "150 150 275 300", Vec2{430, 170}},
      {"ang='45deg'", "0 0 1024 768", std::nullopt},
      {"ang='45deg'", "0 0 480 768", Vec2{corner, 300}},
      {"ang='45deg'", "120 0 904 768", Vec2{opposite, 300}},
      {"ang='45deg'", "0 0 1024 480", Vec2{300, corner}},
      {"ang='45deg'", "0 120 1024 648", Vec2{300, opposite}},
  };
  for (const auto& [turn, cover, expected] : cases) {
    Show(std::string("<group name='it' at='300 300' hit='270' ") + turn + "/><group name='cover' hit='" + cover +
         "' z='1'/>");
    const auto point = pointer().ReachablePoint(obj("it"));
    ASSERT_EQ(point.has_value(), expected.has_value()) << turn << " under " << cover;
    if (point) {
      EXPECT_THAT(*point, IsAt(expected->x, expected->y)) << turn << " under " << cover;
    }
  }
}

TEST_F(SceneInput, ACoverTakesTheHoverButThePointerStaysOverWhatItCovers) {
  Show(R"(<group name='panel' at='50 50'><group name='button' hit='40'/></group>
          <group name='cover' hit='200' z='1' input='0'/>)");
  obj("button").OnHover(Note("+button"), Note("-button"));
  pointer().Move({60, 60});
  obj("cover").SetInput(true);
  Tick();
  EXPECT_THAT(TakeCalls(), ElementsAre("+button", "-button"));
  EXPECT_EQ(pointer().ObjectAt(pointer().position()), obj("cover"));
  EXPECT_TRUE(pointer().IsOver(obj("button")));
  EXPECT_TRUE(pointer().IsOver(obj("panel")));
  // Unlike a cover, a holder without input ends IsOver for what it holds, at once and without a
  // Tick.
  obj("panel").SetInput(false);
  EXPECT_FALSE(pointer().IsOver(obj("button")));
  obj("panel").SetInput(true);
  pointer().Move({100, 60});
  EXPECT_FALSE(pointer().IsOver(obj("button")));

  // Nor is it where what holds it crops it away or shrinks it to nothing.
  for (const auto& [holder, over] : {std::pair{"", true}, {"crop='20 20'", false}, {"scale='0'", false}}) {
    Show(std::string("<group at='50 50' ") + holder + "><group name='button' at='10 10' hit='40'/></group>");
    pointer().Move({65, 65});
    EXPECT_EQ(pointer().IsOver(obj("button")), over) << holder;
  }
}

// Overlaps compares areas alone, even of parked or hidden objects. DropsOn also needs the target
// on screen, visible and with input on above it, but not uncovered, opaque or active.
TEST_F(SceneInput, DropsNeedALiveTargetAndOverlapsOnlyGeometry) {
  const struct {
    const char* what;
    std::function<void(const Obj&)> change;
    bool overlaps, drops;
  } cases[] = {
      {"clear", [](const Obj& target) { target.SetAlp(0).SetActive(false); }, true, true},
      {"no input above", [](const Obj& target) { target.parent().SetInput(false); }, true, false},
      {"parked", [](const Obj& target) { target.parent().Detach(); }, true, false},
      {"hidden", [](const Obj& target) { target.SetVisible(false); }, true, false},
      {"turned away", [](const Obj& target) { target.SetAng(PI / 4); }, false, false},
      {"only touching", [](const Obj& target) { target.SetPosX(20); }, false, false},
      {"scale 0", [](const Obj& target) { target.SetPos({}).SetScale(0); }, false, false},
      {"deleted", [](const Obj& target) { target.Delete(); }, false, false},
  };
  for (const auto& [what, change, overlaps, drops] : cases) {
    // The item spans -10 to 10 and the target 9 to 29, so they share a corner one unit wide.
    // Turned by 45 degrees, the target's side is 10 from its centre but the item's corner about
    // 12.7, so nothing is shared.
    Show(R"(<group name='item' input='0'><sprite size='20'/></group>
            <group><group name='target' at='19 19' hit='20'/></group><group name='cover' hit='200'/>)");
    change(obj("target"));
    EXPECT_EQ(obj("item").Overlaps(obj("target")), overlaps) << what;
    EXPECT_EQ(obj("item").DropsOn(obj("target")), drops) << what;
  }
}

TEST_F(SceneInput, ADragKeepsItsGripWhateverThePressHandlerDoes) {
  const Obj piece = ShowPiece().SetRealDrag(true).On(Trigger::DragStep, Note("step"));
  piece.OnPress([this](const Obj& sender) { sender.OnPress({}).SetInput(false).AttachTo(obj("hand")); });
  PressAt({110, 105});
  // One unit is too short a move to count as a drag step, so the piece stays put.
  pointer().Move({111, 105});
  EXPECT_THAT(piece.ScreenPos(), IsAt(100, 100));
  // This is 100 each way from the press, so the piece goes to (200, 200) and keeps its grip of
  // (10, 5), although its parent has changed.
  pointer().Move({210, 205});
  pointer().Release();
  pointer().Release();
  EXPECT_THAT(piece.ScreenPos(), IsAt(200, 200));
  EXPECT_THAT(TakeCalls(), ElementsAre("start", "step", "drop"));
}

TEST_F(SceneInput, APlainDragReturnsUnlessTheDropPlacedIt) {
  const Obj piece = ShowPiece();
  Drag({100, 100}, {100, 100});
  Drag({100, 100}, {200, 200});
  EXPECT_THAT(TakeCalls(), ElementsAre("start", "drop", "start", "drop"));
  EXPECT_THAT(piece.pos(), IsAt(100, 100));
  // Setting the position, even to the value it already has, is what marks the piece as placed.
  piece.On(Trigger::Drop, [](const Obj& sender) { sender.SetPos(sender.pos()); });
  Drag({100, 100}, {200, 200});
  EXPECT_THAT(piece.pos(), IsAt(200, 200));
}

TEST_F(SceneInput, ADragStartedAndStoppedByCodeDropsOnceAfterTheCallback) {
  const Obj piece = ShowPiece().SetInput(false).On(Trigger::DragStep, [this] {
    // The drop waits until this callback has returned, hence "stopped" before "drop".
    pointer().StopDrag();
    Note("stopped")();
  });
  obj("hand").SetInputRect(Rect{-9, -9, 18, 18}).OnPress([&] { pointer().StartDrag(piece); });
  PressAt({500, 500});
  pointer().Move({520, 500});
  EXPECT_THAT(TakeCalls(), ElementsAre("start", "stopped", "drop"));
  pointer().Move({540, 500});
  pointer().Release();
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(SceneInput, OnAPhoneATapPicksUpAndTheNextDrops) {
  ShowPiece({.device = Device::Android}).SetRealDrag(true);
  // The tap's release leaves the piece held; the release of the next tap drops it.
  Drag({100, 100}, {100, 100});
  EXPECT_THAT(TakeCalls(), ElementsAre("start"));
  Drag({300, 200}, {300, 200});
  EXPECT_THAT(TakeCalls(), ElementsAre("drop"));
  pointer().SetDragOnTap(false);
  Drag({300, 200}, {300, 200});
  EXPECT_THAT(TakeCalls(), ElementsAre("start", "drop"));
}

TEST_F(SceneInput, PinchZoomNeedsLeaveKeepsTheScreenCoveredAndResets) {
  const Obj piece = ShowPiece();
  pointer().SetMultiTouch(true);
  pointer().Pinch({200, 200}, 2);
  EXPECT_THAT(piece.ScreenPos(), IsAt(100, 100));
  platform().bus().Send(AllowLevelZoom{true});
  pointer().Pinch({200, 200}, 2);
  EXPECT_THAT(piece.ScreenPos(), IsAt(0, 0));
  // The drag starts on empty space and so pans the level. The zoom by 2 about (200, 200) has
  // shifted it by (-200, -200), and (500, 300) more would give (300, 100), but the shift stops at
  // 0, where the level's edge meets the screen's. The piece is then at 2 * 100 = 200, and the
  // pointer at (900, 700) is over (450, 350) of the level.
  Drag({400, 400}, {900, 700});
  EXPECT_THAT(piece.ScreenPos(), IsAt(200, 200));
  EXPECT_THAT(pointer().zoomed_position(), IsAt(450, 350));
  platform().bus().Send(ResetLevelZoom{});
  EXPECT_THAT(piece.ScreenPos(), IsAt(100, 100));
}

TEST_F(SceneInput, AnItemMovesByItsHoldersFlightAloneHoweverQuickTheHand) {
  const Obj piece = ShowPiece().SetPos({});
  const Obj holder = obj("tray").AttachTo(obj("slot"));
  piece.On(Trigger::DragStart, [&] { transporter().FlyInventoryToCursor(holder, obj("slot"), Note("at cursor")); });
  piece.On(Trigger::Drop, [&] {
    // Stopping the unfinished flight puts the piece exactly at the pointer and discards "at
    // cursor".
    transporter().Stop(holder);
    EXPECT_EQ(piece.ScreenPos(), pointer().position());
    transporter().FlyCursorToInventory(holder, obj("slot"), 0.64, Note("home"));
    // A stop just after the flight home has begun must not lose its callback: "home" still comes.
    transporter().Stop(holder);
  });
  Drag({310, 700}, {400, 300});
  Wait(1);
  EXPECT_THAT(TakeCalls(), ElementsAre("home"));

  PressAt({300, 700});
  Wait(1);
  // The flight to the pointer has ended by now, yet the holder goes on following the pointer.
  pointer().Move({600, 100});
  Tick();
  EXPECT_THAT(piece.ScreenPos(), IsAt(600, 100));
  EXPECT_FALSE(transporter().IsFlying());
  pointer().Release();
  Wait(1);
  EXPECT_THAT(TakeCalls(), ElementsAre("at cursor", "home"));
  EXPECT_EQ(holder.parent(), obj("slot"));
  EXPECT_THAT(piece.ScreenPos(), IsAt(300, 700));
  EXPECT_THAT(holder.scale(), IsAt(0.64, 0.64));
}

TEST_F(SceneInput, AFlightArrivesWhateverIsDeletedAndWaitsOutAPause) {
  for (const std::string doomed : {"hand", "piece", "slot"}) {
    SCOPED_TRACE(doomed);
    const Obj piece = ShowPiece();
    transporter().FlySceneToInventory(piece, obj("slot").SetScale(0), true, Note("arrived"));
    Tick();
    obj(doomed).Delete();
    platform().loader().SetLevelPaused(true);
    Wait(2);
    EXPECT_TRUE(transporter().IsFlying());
    platform().loader().SetLevelPaused(false);
    Wait(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("arrived"));
    // The arrival brings the slot from scale 0 to 1, and a deleted slot has to read as 1 too.
    EXPECT_THAT(obj("slot").scale(), IsAt(1, 1));
    EXPECT_EQ(piece.ScreenPos(), piece.Exists() ? Vec2(300, 700) : Vec2());
  }
}

TEST_F(SceneInput, TypingWorksInWholeCharacters) {
  Show("<edit name='field' at='50 50' hit='80' max='3'/>");
  obj("field").On(Trigger::Edited, Note("edited")).On(Trigger::Entered, Note("entered"));
  Keyboard& keyboard = platform().keyboard();
  keyboard.Type("unfocused");
  Drag({50, 50}, {50, 50});
  // The newline, the stray byte \xff and the lead byte \xe2 without its followers are dropped. The
  // limit counts characters, not bytes: three fit, though they take six bytes, and the b does not.
  keyboard.Type("a\n\xff\xe2я日b");
  keyboard.Type("full");
  EXPECT_EQ(obj("field").text(), "aя日");
  keyboard.Press({KEY_BACKSPACE});
  keyboard.Press({KEY_RETURN});
  obj("room").SetVisible(false);
  keyboard.Type("x");
  EXPECT_EQ(obj("field").text(), "aя");
  EXPECT_THAT(TakeCalls(), ElementsAre("edited", "edited", "entered"));
}

TEST_F(SceneInput, DeveloperKeysArePostedInCheatBuildsOnly) {
  for (const bool cheats : {false, true}) {
    Show("", {.cheats = cheats});
    MessageBus& bus = platform().bus();
    const Subscription subscriptions[] = {
        bus.Subscribe<DeveloperKey>([this](auto& message) { Note(std::to_string(message.key))(); }),
        bus.Subscribe<CheatPanelChord>([this](auto&) { Note("panel")(); }),
        bus.Subscribe<BackKeyPressed>([this](auto&) { Note("back")(); })};
    for (const char* name : {"h", "F2", "alt+f1", "back"}) platform().keyboard().Press(KeyFromName(name).value());
    using Calls = std::vector<std::string>;
    // The parentheses around the list keep its commas from splitting the macro's arguments.
    EXPECT_EQ(TakeCalls(), cheats ? Calls({"72", "113", "panel", "back"}) : Calls{"back"});
  }
}

}  // namespace
}  // namespace platform
