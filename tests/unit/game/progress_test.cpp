#include "shared/progress.h"

#include <filesystem>
#include <functional>

#include "fixtures/fixture_levels.h"
#include "levels/common/collectibles.h"
#include "levels/kit/condition.h"
#include "platform/fields.h"
#include "platform/phone_bridge.h"
#include "platform/profile_store.h"
#include "platform/stored_file.h"
#include "shared/interface/interface.h"
#include "shared/navigation.h"
#include "shared/profiles.h"
#include "support/game_test.h"

namespace {

using platform::UsageEvent, platform::UsageReport;

class ProgressTest : public GameTest {
 protected:
  ProgressTest() : GameTest(FixtureLevels()) {}

  common_impl::Progress& progress() { return level().progress(); }

  // Once every write is done, the current profile's file holds the state.
  void ExpectTheFileHoldsTheState() {
    ASSERT_TRUE(platform().profiles().Flush());
    const platform::StoredFile stored = platform::ReadStoredFile(platform().profiles().SaveFile());
    ASSERT_EQ(stored.status, platform::StoredFile::Status::Read);
    EXPECT_TRUE(stored.data == platform::ToValue(app().read_state()));
  }
};

TEST_F(ProgressTest, AZoneEndsWhenItsFlagsAreDoneAndItsFragmentIsTaken) {
  Jump("levelext");
  Goto("rm_attic");
  Click("gzz_attic_chest");
  Settle();
  logic().collectibles().CheckZz("rm_attic", "zz_chest");
  progress().SetEventDone("use_latchkey");
  logic().collectibles().CheckZz("rm_attic", "zz_chest", 8);
  EXPECT_TRUE(obj("gzz_attic_chest").Exists());

  logic().collectibles().GetCollectDone("get_collect_2_4_8");
  logic().collectibles().CheckZz("rm_attic", "zz_chest", 8);
  EXPECT_FALSE(obj("gzz_attic_chest").Exists());
  EXPECT_FALSE(level().navigation().IsInSubRoom());
  EXPECT_FALSE(state().progress[ProgressType::Std].flags.contains("use_latchkey")) << "each story has its own flags";
}

// A fragment in the set counts once it is taken, as in any other condition.
TEST_F(ProgressTest, TheLastOfASetInAnyOrderCompletesIt) {
  Jump("levelext");
  const Module probe(level());
  const std::vector<std::string> set = {"get_latchkey", "get_collect_2_4_8", "get_thimble"};
  progress().SetEventDone("get_thimble");
  logic().collectibles().GetCollectDone("get_collect_2_4_8");
  EXPECT_TRUE(kit::AllOf(set, "get_latchkey").Holds(probe));
  EXPECT_FALSE(kit::AllOf(set, "get_thimble").Holds(probe));
  EXPECT_FALSE(kit::AllOf(set).Holds(probe));

  progress().SetEventDone("get_latchkey");
  EXPECT_TRUE(kit::AllOf(set).Holds(probe));
}

TEST_F(ProgressTest, AnUndeclaredFlagMayBeAskedAboutButIsAFaultToMark) {
  Jump("fixture");
  EXPECT_FALSE(progress().IsEventDone("get_nothing"));
  CheckFaults();
  progress().SetEventDone("get_nothing");
  EXPECT_TRUE(progress().IsEventDone("get_nothing"));
  EXPECT_THAT(platform().TakeFaults(), testing::ElementsAre(testing::HasSubstr("get_nothing")));
}

TEST_F(ProgressTest, APhoneReportsWhatIsTakenAndADesktopNothing) {
  const auto usage_on = [this](platform::Device device) {
    Close();
    options().info.device = device;
    Jump("fixture");
    progress().SetEventDone("get_latchkey");
    progress().SetEventDone("use_latchkey");
    return platform().phone().usage();
  };
  EXPECT_THAT(usage_on(platform::Device::Pc), testing::IsEmpty());
  EXPECT_THAT(usage_on(platform::Device::Ios), testing::ElementsAre(UsageReport{UsageEvent::ObjectTaken, "latchkey"}));
}

// Closing in the middle of an action keeps the state as it stood after the last change between two actions, by
// whichever way that change was written. Reading is no change, and a change made during the action is dropped.
TEST_F(ProgressTest, TheCheckpointHasEveryChangeMadeBetweenActions) {
  struct Case {
    const char* name;
    std::function<void()> write;
    std::function<bool(const ProfileState&)> kept;
  };
  const auto story = [](const ProfileState& state) -> const ProgressSlot& { return state.progress[ProgressType::Std]; };
  const std::vector<Case> cases = {
      {"the state", [&] { state().bbt["bbt_probe"] = 2; },
       [](const ProfileState& state) { return state.bbt.contains("bbt_probe"); }},
      {"the slot", [&] { progress().slot().common.diary.last_page = 3; },
       [&](const ProfileState& state) { return story(state).common.diary.last_page == 3; }},
      {"an entry", [&] { progress().Entry("get_thimble").skip_clk = true; },
       [&](const ProfileState& state) { return story(state).flags.at("get_thimble").skip_clk; }},
      {"an entry found for a change", [&] { progress().FindToChange("get_thimble")->hint_clk = true; },
       [&](const ProfileState& state) { return story(state).flags.at("get_thimble").hint_clk; }},
      {"a mark", [&] { progress().SetEventDone("get_thimble"); },
       [&](const ProfileState& state) { return story(state).flags.at("get_thimble").done; }},
  };
  for (const Case& change : cases) {
    for (const bool during_action : {false, true}) {
      SCOPED_TRACE(testing::Message() << change.name << (during_action ? ", during the action" : ""));
      Close();
      Jump("fixture");
      Wait(0.1);
      ASSERT_FALSE(change.kept(state()));
      const auto start_action = [this] {
        level().ui().DialogVideoShow("", true);  // covers the menu button
        Settle();
      };
      if (during_action) start_action();
      change.write();
      Wait(0.1);
      EXPECT_TRUE(progress().IsEventDone("get_thimble") || progress().Find("get_thimble"));  // a look changes nothing
      Wait(0.1);
      if (!during_action) start_action();

      Relaunch();
      EXPECT_EQ(change.kept(state()), !during_action);
    }
  }
}

// A save that finds the state as the last one left it writes nothing. Any change since, in the flags or beside them,
// is stored, and so is the unchanged state once its file is gone.
TEST_F(ProgressTest, ASaveStoresEveryChangeSinceTheLastAndAFileThatIsGone) {
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  const auto flags = [this]() -> ByName<ProgressEntry>& { return state().progress[ProgressType::Std].flags; };
  const std::vector<Case> cases = {
      {"nothing", [] {}},
      {"beside the flags", [&] { state().bbt["bbt_probe"] = 2; }},
      {"an entry", [&] { progress().Entry("get_thimble").skip_clk = true; }},
      {"a new entry", [&] { flags()["aaa_new"].done = true; }},
      {"the first entry taken away", [&] { flags().erase(flags().begin()); }},
      {"the last entry taken away", [&] { flags().erase(std::prev(flags().end())); }},
      {"nothing, with the file gone", [&] { std::filesystem::remove(platform().profiles().SaveFile()); }},
  };
  Jump("fixture");
  Wait(0.1);
  for (const Case& change : cases) {
    SCOPED_TRACE(change.name);
    app().SaveState();  // as the last save left it
    change.change();
    app().SaveState();
    ExpectTheFileHoldsTheState();
  }
}

// A save from an older game lacks what the game has added since, and the defaults fill that in. Its values are then
// not the state's, so the first save after it is read writes the state whole although nothing has changed.
TEST_F(ProgressTest, AnOlderSaveIsWrittenWholeAtTheFirstSaveAfterItIsRead) {
  Jump("fixture");
  Wait(0.1);
  app().SaveState();
  ASSERT_TRUE(platform().profiles().Flush());
  const std::filesystem::path file = platform().profiles().SaveFile();
  platform::Value older = platform::ReadStoredFile(file).data;
  std::get<platform::Value::Record>(older.data).erase("phone");
  Close();
  ASSERT_TRUE(platform::WriteStoredFile(platform(), file, older, platform().profiles().Current().name));
  Launch();
  ASSERT_EQ(level().profiles().Load(), common::LoadOutcome::Whole);
  app().SaveState();
  ExpectTheFileHoldsTheState();
}

// Closing in the middle of an action stores the state as it stood before the action, with the difficulty chosen since.
// The state is then the checkpoint again, and yet differs from the last save.
TEST_F(ProgressTest, ClosingInTheMiddleOfAnActionKeepsTheDifficultyChosenSince) {
  Jump("fixture");
  Wait(0.1);
  app().SaveState();
  level().ui().DialogVideoShow("", true);  // a cut-scene covers the menu button
  Settle();
  state().gamemode = GameMode::Hardcore;
  progress().SetEventDone("get_latchkey");
  Relaunch();
  EXPECT_EQ(read_state().gamemode, GameMode::Hardcore);
  EXPECT_FALSE(progress().IsEventDone("get_latchkey"));
}

}  // namespace
