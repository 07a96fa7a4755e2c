#include "levels/common/progress.h"

#include "fixtures/fixture_levels.h"
#include "levels/common/collectibles.h"
#include "levels/kit/condition.h"
#include "platform/phone_bridge.h"
#include "shared/navigation.h"
#include "support/game_test.h"

namespace {

using platform::UsageEvent, platform::UsageReport;

class ProgressTest : public GameTest {
 protected:
  ProgressTest() : GameTest(FixtureLevels()) {}

  common_impl::Progress& progress() { return level().progress(); }
};

TEST_F(ProgressTest, AZoneEndsWhenItsFlagsAreDoneAndItsFragmentIsTaken) {
  Jump("levelext");
  Goto("rm_attic");
  Click("gzz_attic_chest");
  Settle();
  progress().CheckZz("rm_attic", "zz_chest");
  progress().SetEventDone("use_latchkey");
  progress().CheckZz("rm_attic", "zz_chest", 8);
  EXPECT_TRUE(obj("gzz_attic_chest").Exists());

  level().collectibles().GetCollectDone("get_collect_2_4_8");
  progress().CheckZz("rm_attic", "zz_chest", 8);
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
  level().collectibles().GetCollectDone("get_collect_2_4_8");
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

}  // namespace
