/*
 * Steps scenes through time and checks when fades, moves, animations, videos, timers, delays and
 * particles progress, end and call back. A second is 60 ticks, so something that lasts half a
 * second must end on its 30th tick, and several tests look just before and just after that. The
 * table from Waiters lets one test put the same rules to different kinds of waiting.
 */
#include <functional>
#include <utility>

#include "platform/message_bus.h"
#include "platform/messages.h"
#include "platform/node.h"
#include "platform/random.h"
#include "unit/platform/scene_test.h"

namespace platform {
namespace {

using SceneTime = SceneTest;

// Every way of waiting for an object, and of cutting that short.
struct Waiter {
  // Has to name its object "it", since the tests look it up by that name.
  const char* element;
  std::function<void(const Obj&, Callback)> start;  // lasts half a second
  std::function<void(const Obj&)> stop;
};

// The animation gets its half second from its 15 frames and the video from its time attribute, so
// their start functions pass no duration. The fade and the move are stopped by property, the
// others by Stop.
std::vector<Waiter> Waiters() {
  const auto stop = [](const Obj& it) { it.Stop(); };
  return {
      {"<sprite name='it'/>", [](const Obj& it, Callback end) { it.FadeTo(1, 0.5, std::move(end)); },
       [](const Obj& it) { it.StopAnimation(Prop::Alp); }},
      {"<group name='it'/>",
       [](const Obj& it, Callback end) {
         it.MoveTo({5, 5}, 0.5, std::move(end));
       },
       [](const Obj& it) { it.StopAnimation(PropXy::Pos); }},
      {"<anim name='it' frames='15'/>", [](const Obj& it, Callback end) { it.Play(std::move(end)); }, stop},
      {"<video name='it' time='0.5'/>", [](const Obj& it, Callback end) { it.Play(std::move(end)); }, stop},
      {"<timer name='it'/>", [](const Obj& it, Callback end) { it.StartTimer(0.5, std::move(end)); }, stop},
  };
}

TEST_F(SceneTime, EndsComeOnTimeOnceAndWaitOnlyWhileInactive) {
  for (const Waiter& waiter : Waiters()) {
    SCOPED_TRACE(waiter.element);
    Show(waiter.element);
    waiter.start(obj("it"), Note("end"));
    // Neither being hidden nor being detached holds time still; only the inactive state set below
    // does.
    obj("room").SetVisible(false).Detach();
    // One tick short of the end, so that the single Tick after the pause has to bring the
    // callback.
    Tick(29);
    obj("room").SetActive(false);
    EXPECT_FALSE(scene().CallsBackWithin(1));
    Tick(60);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    obj("room").SetActive(true);
    EXPECT_TRUE(scene().CallsBackWithin(1));
    Tick();
    EXPECT_THAT(TakeCalls(), ElementsAre("end"));
    Tick(60);
    EXPECT_THAT(TakeCalls(), IsEmpty());
  }
}

// An inactive object above holds a motion still, however it came to be above it or inactive, until nothing above the
// motion is inactive, however that comes about.
TEST_F(SceneTime, AMotionHeldStillGoesOnOnceNothingAboveItIsInactive) {
  struct Case {
    const char* name;
    std::function<void()> hold, release;
  };
  const auto room_off = [&] { obj("room").SetActive(false); };
  // The names are looked up only when a function runs, so the table can be built before the scene
  // exists and serve each new one.
  const std::vector<Case> cases = {
      {"made inactive and active", room_off, [&] { obj("room").SetActive(true); }},
      {"given an active object's properties", room_off, [&] { obj("room").CopyPropertiesFrom(obj("other")); }},
      {"moved out", room_off, [&] { obj("it").AttachTo(scene().level_layer()); }},
      {"its parent moved out", room_off, [&] { obj("box").AttachTo(scene().level_layer()); }},
      {"moved in and out of an inactive object", [&] { obj("box").AttachTo(obj("shelf")); },
       [&] { obj("box").AttachTo(obj("room")); }},
      {"given an inactive object's properties", [&] { obj("room").CopyPropertiesFrom(obj("shelf")); },
       [&] { obj("room").SetActive(true); }},
  };
  for (const Case& held : cases) {
    SCOPED_TRACE(held.name);
    Show("<group name='box'><sprite name='it' alp='0'/></group><sprite name='other'/><group name='shelf' active='0'/>");
    obj("it").FadeTo(1, 0.5, Note("end"));
    // Ten of the fade's thirty ticks pass before the hold. After the release 19 more must not end
    // it and the next one must, which shows that the held time was not counted.
    Tick(10);
    held.hold();
    const double held_at = obj("it").alp();
    Tick(60);
    obj("other").SetActive(true);  // which frees nothing else
    Tick(60);
    EXPECT_EQ(obj("it").alp(), held_at);
    EXPECT_THAT(TakeCalls(), IsEmpty());

    held.release();
    Tick(19);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    Tick();
    EXPECT_THAT(TakeCalls(), ElementsAre("end"));
    EXPECT_EQ(obj("it").alp(), 1);
  }
}

TEST_F(SceneTime, WhatIsStoppedReplacedOrDeletedNeverCallsBackEvenInItsLastTick) {
  for (const Waiter& waiter : Waiters()) {
    const std::vector<Callback> cuts = {[&] { waiter.stop(obj("it")); }, [&] { waiter.start(obj("it"), {}); },
                                        [&] { obj("room").Delete(); }};
    for (size_t cut = 0; cut < cuts.size(); ++cut) {
      for (const double when : {0.2, 0.5}) {
        Show(waiter.element);
        // The delay is started before the wait, so at 0.5, when both are due in the same tick, the
        // cut runs first and has to cancel a callback that is already due.
        scene().Delay(when, cuts[cut]);
        waiter.start(obj("it"), Note("end"));
        Wait(2);
        EXPECT_THAT(TakeCalls(), IsEmpty()) << waiter.element << ", cut " << cut << " at " << when;
      }
    }
  }
}

TEST_F(SceneTime, ACallbackMayRestartOrDeleteItsOwnObject) {
  for (const Waiter& waiter : Waiters()) {
    Show(waiter.element);
    // Each callback uses its captured note after it has restarted or deleted its own object, so
    // the running callback has to outlive its place in that object.
    waiter.start(obj("it"), [&, note = Note("first")] {
      waiter.start(obj("it"), [this, note = Note("second")] {
        obj("it").Delete();
        note();
      });
      note();
    });
    Wait(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("first", "second")) << waiter.element;
  }
}

// All three durations lie between 6 ticks (0.1) and 7 ticks (about 0.117), so they end in the same
// tick. The callbacks run in the order of the starts, not of the durations, and the first already
// finds the move, which was started last, at its exact goal.
TEST_F(SceneTime, ValuesLandExactlyBeforeCallbacksRunInStartOrder) {
  Show("<sprite name='a'/><sprite name='b'/><timer name='t'/>");
  obj("b").FadeTo(0, 0.11, [this] { Note(obj("a").pos() == Vec2{0.3, 0.7} ? "landed" : "under way")(); });
  obj("t").StartTimer(0.105, Note("timer"));
  obj("a").MoveTo({0.3, 0.7}, 0.101, Note("move"));
  Wait(1);
  EXPECT_THAT(TakeCalls(), ElementsAre("landed", "timer", "move"));
}

TEST_F(SceneTime, NoTimeAtAllStillTakesATickAndAFailureStopsNothingElse) {
  Show("<timer name='t'/>");
  scene().Delay(0, [] { throw std::runtime_error("broken"); });
  // The fade is started by a callback within a tick, so even with no duration it ends only in the
  // next one.
  obj("t").StartTimer(1e-12, [this] { obj("room").FadeTo(0, 0, Note("track")); });
  Tick();
  EXPECT_THAT(TakeCalls(), IsEmpty());
  Tick();
  EXPECT_THAT(TakeCalls(), ElementsAre("track"));
  EXPECT_THAT(platform().TakeFaults(), ElementsAre("broken"));
}

TEST_F(SceneTime, ALevelThatAskedForASwitchIsNotCalledAgain) {
  // Both delays are due in the same tick, and the request for a switch made by the first keeps the
  // second from running.
  scene().Delay(0, [this] { platform().loader().SwitchLevel({.level = "next"}); });
  scene().Delay(0, Note("late"));
  Tick();
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

// The loop is 2 seconds long, so 3.25 seconds lead to 1.25, a quarter into the segment from 0 to
// 16. Linear gives 16 / 4 = 4, In 16 * 0.25 * 0.25 = 1, Out 16 - 16 * 0.75 * 0.75 = 7, and InOut
// 16 * (3 / 16 - 2 / 64) = 2.5.
TEST_F(SceneTime, AKeyShapesTheSegmentThatEndsAtIt) {
  const std::pair<Ease, double> cases[] = {{Ease::Linear, 4}, {Ease::In, 1}, {Ease::Out, 7}, {Ease::InOut, 2.5}};
  for (const auto& [ease, after_a_quarter] : cases) {
    Show("");
    obj("room").AnimateLooped(Prop::Ang, {{0, 9, Ease::In}, {1, 0, Ease::Out}, {2, 16, ease}});
    EXPECT_EQ(obj("room").ang(), 9);
    Wait(2 + 1.25);
    EXPECT_NEAR(obj("room").ang(), after_a_quarter, 1e-6);
  }
}

TEST_F(SceneTime, HalfOfAPairTakesOverOnlyThatHalf) {
  Show("");
  obj("room").AnimateTo(Prop::PosY, 1, 1, Note("replaced"));
  // The move replaces the earlier track on y, whose callback never comes. The new track on x then
  // takes only that half, and the pair still calls back when y ends.
  obj("room").MoveTo({10, 10}, 1, Note("pair")).AnimateTo(Prop::PosX, -5, 0.5, Note("x"));
  Wait(1);
  EXPECT_THAT(TakeCalls(), ElementsAre("x", "pair"));
  EXPECT_THAT(obj("room").pos(), IsAt(-5, 10));
}

TEST_F(SceneTime, ATimerKeepsItsTimeAndItsHandler) {
  const Obj timer = Load("<timer name='t'/>").StartTimer(100, Note("end"));
  Wait(99);
  timer.Stop();
  Wait(5);
  EXPECT_EQ(timer.time(), 1);
  timer.SetPlaying(true);
  Wait(2);
  EXPECT_EQ(timer.time(), 0);
  EXPECT_FALSE(timer.playing());
  // The handler given to StartTimer is still there after the timer has run out, so "end" comes a
  // second time.
  timer.SetTime(0.5).SetPlaying(true);
  Wait(0.5);
  EXPECT_THAT(TakeCalls(), ElementsAre("end", "end"));

  // A stopwatch counts up, from 7 to 60 here, and does not call the timer's old handler.
  timer.StartStopwatch(7);
  Wait(53);
  EXPECT_EQ(timer.time(), 60);
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(SceneTime, ADelayWaitsForItsOwnerAndDiesWithIt) {
  Show("<group name='doomed'/>");
  scene().Delay(0.1, Note("room"), obj("room"));
  scene().Delay(0.1, Note("doomed"), obj("doomed"));
  scene().Delay(0.1, Note("free"));
  platform().loader().SetLevelPaused(true);
  Wait(1);
  obj("doomed").Delete();
  platform().loader().SetLevelPaused(false);
  Wait(1);
  // Had "free" waited out the pause too, it would come after "room", which was started first;
  // without an owner it runs during the pause.
  EXPECT_THAT(TakeCalls(), ElementsAre("free", "room"));
}

TEST_F(SceneTime, FramesHoldClampAndLoop) {
  const Obj anim = Load(R"(<anim name='a' frames='20' fps='10' size='10'>
                             <pose frame='10' at='100 0'/><pose frame='20' alp='0'/>
                             <sequence name='Shut' from='10' to='5'/></anim>)");
  EXPECT_EQ(anim.SetFrame(150).frame(), 20);
  EXPECT_EQ(anim.PlaySequence("DoAnim").frame(), 0);
  Wait(3);
  EXPECT_EQ(anim.frame(), 20);
  // The pose at frame 20 gives no position, so the one from frame 10 holds.
  EXPECT_THAT(anim.ScreenBounds()->centre(), IsAt(100, 0));
  anim.PlaySequence("Shut", Note("shut"));
  Wait(0.5);
  EXPECT_THAT(TakeCalls(), ElementsAre("shut"));
  // At frame 5 the position is halfway between 0 and the 100 of frame 10.
  EXPECT_THAT(anim.ScreenBounds()->centre(), IsAt(50, 0));
  anim.SetPlaying(true);
  // Plain playing leaves the sequence and loops forwards over all 20 frames: 5 + 22 = 27, less 20
  // is 7.
  Wait(2.2);
  EXPECT_EQ(anim.frame(), 7);
}

TEST_F(SceneTime, AVideoCuesSubtitlesPausesAndTakesItsSubtitleAwayWhenStopped) {
  const Obj video =
      Load("<video name='v' time='3'><cue from='0.5' to='1' text='a'/><cue from='2' to='9' text='b'/></video>");
  const Subscription cues = platform().bus().Subscribe<SubtitleCue>(
      [this](const SubtitleCue& cue) { Note(cue.show ? cue.text_id : "hide")(); });
  video.Play(Note("end")).SetPaused(true);
  Wait(5);
  EXPECT_THAT(TakeCalls(), IsEmpty());
  video.SetPaused(false);
  Wait(3);
  // The second cue would last until 9, but the video ends at 3 and hides it before it calls "end".
  EXPECT_THAT(TakeCalls(), ElementsAre("a", "hide", "b", "hide", "end"));
  video.Play(Note("end"));
  Wait(0.7);
  video.Stop();
  Wait(3);
  EXPECT_THAT(TakeCalls(), ElementsAre("a", "hide"));
}

TEST_F(SceneTime, ParticlesRiseFromTheirShapeWithoutTouchingTheGamesChance) {
  Show("<particles name='fx' at='50 0' speed='0'/><sprite name='shape' at='300 200' size='20'/>");
  // A copy, not a reference: its next number at the end shows whether the particles have drawn
  // from the game's generator.
  Random untouched = platform().random();
  obj("fx").StartParticles(obj("shape"));
  Wait(0.5);
  ASSERT_THAT(obj("fx").node()->particles, testing::SizeIs(testing::Ge(9)));
  // The specks are kept in the coordinates of their own object at (50, 0), so the shape's span of
  // 290 to 310 in x becomes 240 to 260.
  for (const Particle& speck : obj("fx").node()->particles) EXPECT_TRUE(Rect(240, 190, 20, 20).Contains(speck.pos));
  obj("shape").Delete();
  Wait(0.5);
  obj("fx").Stop();
  Wait(1.1);
  EXPECT_THAT(obj("fx").node()->particles, IsEmpty());
  EXPECT_EQ(platform().random().Real(), untouched.Real());
}

}  // namespace
}  // namespace platform
