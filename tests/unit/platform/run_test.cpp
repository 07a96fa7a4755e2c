// The platform's run: launch, level switch, failures and close.
#include "platform/audio_mixer.h"
#include "platform/file_writer.h"
#include "platform/item_transporter.h"
#include "platform/message_bus.h"
#include "platform/messages.h"
#include "platform/module_loader.h"
#include "platform/pointer_input.h"
#include "platform/profile_store.h"
#include "platform/scene_graph.h"
#include "unit/platform/services_test.h"

namespace platform {
namespace {

using testing::ElementsAre;

// The fixture is itself the Game given to Launch, so level starts, level ends and the tests' own
// callbacks land in one list, whose order the tests compare.
class PlatformRun : public ServicesTest, public Game {
 protected:
  void Start(const LevelRequest& request) override {
    // The level still counts as loading while Start runs.
    EXPECT_TRUE(platform().loader().IsLevelLoading());
    // The parameter follows the level without a separator: {"level", "2"} gives "start level2",
    // and the empty level of Launch gives "start ".
    calls.push_back("start " + request.level + request.parameter.value_or(""));
  }
  void EndLevel() override { calls.push_back("end"); }

  std::vector<std::string> calls;
};

TEST_F(PlatformRun, ASwitchFollowsTheCallAndEndsAllThatRanInTheOldLevel) {
  platform().Launch(*this);
  SceneGraph& scene = platform().scene();
  const auto too_late = [this] { calls.push_back("too late"); };
  const Obj item = scene.Create(Kind::Group, "item", scene.level_layer()).SetDrag(true).On(Trigger::Drop, too_late);
  platform().pointer().StartDrag(item);
  platform().transporter().FlySceneToTaskPanel(scene.Create(Kind::Sprite, "flier"), item, too_late);
  platform().mixer().Play(Channel::Env, "wind", true);
  // Due after 1 second, well within the 200 * 0.02 = 4 seconds run below, so it would be heard if
  // the switch left it pending.
  scene.Delay(1, too_late);
  scene.Delay(0.01, [this] {
    platform().mixer().SetPaused(true);
    platform().loader().SetLevelPaused(true);
    // Of two requests in one callback the last wins, and "asked" comes before "end" because the
    // switch waits for the callback to return.
    platform().loader().SwitchLevel({"first"});
    platform().loader().SwitchLevel({"level", "2"});
    calls.push_back("asked");
  });

  for (int tick = 0; tick < 200; ++tick) platform().Advance(0.02);
  // Had the drag outlived its level, this release could still drop the item and add "too late".
  platform().pointer().Release();
  EXPECT_THAT(calls, ElementsAre("start ", "asked", "end", "start level2"));
  EXPECT_FALSE(scene.Exists("item"));
  EXPECT_FALSE(platform().loader().IsLevelLoading() || platform().loader().IsLevelPaused());
  EXPECT_FALSE(platform().mixer().paused());
  EXPECT_TRUE(platform().mixer().loops().empty());
}

TEST_F(PlatformRun, AFailedCallIsReportedOnceAndTheGameGoesOn) {
  platform().Launch(*this);
  const auto listening = platform().bus().Subscribe<ScriptError>([this](const ScriptError& error) {
    calls.push_back(error.what);
    // A failure inside the report is recorded as a fault but not sent as another ScriptError,
    // which would call this handler again.
    throw std::runtime_error("the report fails too");
  });
  platform().scene().Delay(0.1, [] { throw std::runtime_error("broken"); });
  // Falls due in the same Advance as the failing call, so it shows that one exception does not
  // stop the calls after it.
  platform().scene().Delay(0.1, [this] { calls.push_back("next"); });

  platform().Advance(0.2);
  EXPECT_THAT(calls, ElementsAre("start ", "broken", "next"));
  EXPECT_THAT(platform().faults(), ElementsAre("broken", "the report fails too"));
}

TEST_F(PlatformRun, ClosingTellsALevelThatIsWholeAndThenStoresTheSettings) {
  platform().Launch(*this);
  const auto listening = platform().bus().Subscribe<ApplicationClosing>([this](const ApplicationClosing&) {
    calls.push_back("closing");
    platform().mixer().SetVolume(Channel::Env, 0.9);
  });
  // No Advance follows, so the switch is still pending when Close begins; Close completes it
  // before it announces the closing.
  platform().loader().SwitchLevel({"next"});

  platform().Close();
  EXPECT_THAT(calls, ElementsAre("start ", "end", "start next", "closing", "end"));
  // The volume was changed only in the closing handler, so the new run reads 0.9 only if settings
  // are stored after that message.
  EXPECT_EQ(Restart().mixer().volume(Channel::Env), 0.9);
}

// The window's close, a stop by a signal among them, ends the process once Close returns.
TEST_F(PlatformRun, ClosingReturnsOnceTheLastSaveIsOnTheDisk) {
  ASSERT_TRUE(platform().profiles().Add("Ann", Value{std::string("first")}));
  platform().Launch(*this);
  const auto listening = platform().bus().Subscribe<ApplicationClosing>([this](const ApplicationClosing&) {
    platform().writer().Hold(true);  // as on a busy disk
    platform().profiles().Save(Value{std::string("last")});
  });
  platform().Close();
  // Reads the file itself, since a value kept only in memory would not show that the held write
  // was finished.
  EXPECT_EQ(ReadStoredFile(platform().profiles().SaveFile()).data, Value{std::string("last")});
}

}  // namespace
}  // namespace platform
