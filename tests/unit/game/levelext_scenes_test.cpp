// What the bonus chapter's searches and minigames do that a script can neither set up nor see.
#include "levels/common/progress.h"
#include "levels/levelext/mg_final_4/rules.h"
#include "levels/levels.h"
#include "shared/interface/interface.h"
#include "shared/level.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;

class BonusScenes : public GameTest {
 protected:
  BonusScenes() : GameTest(GameLevels()) {}

  std::vector<std::string> Hinted() {
    std::vector<std::string> objects;
    const auto subscription =
        platform().bus().Subscribe<Command_Effect_ShowHoHint>([&objects](const Command_Effect_ShowHoHint& command) {
          for (const HoHintPoint& point : command.hint) objects.push_back(point.obj_name);
        });
    Play("wait 60\nclick obj_int_button_hint_impl\nsettle");
    return objects;
  }

  void SaveDuelAsWon(const std::string& flag) {
    Settle();
    level().progress().Entry(flag).Store(levelext::DuelBoard{.count_win = levelext::DuelBoard::BLOCKS});
    Relaunch();
    Settle();
  }
};

TEST_F(BonusScenes, TheEvidenceHintShowsTheFolderAndThenWhatIsLeftInIt) {
  Play("jump levelext opn_evidence_4\ndismiss\ngoto ho_evidence_4");
  EXPECT_THAT(Hinted(), ElementsAre("obj_evidence_4_photo_1_clk"));
  Click("obj_evidence_4_photo_1_clk");
  for (const int object : {1, 2, 4, 5}) Click(Join("spr_evidence_4_photo_1_object_", object));
  EXPECT_THAT(Hinted(), ElementsAre("spr_evidence_4_photo_1_object_3"));
}

TEST_F(BonusScenes, TheStallsHintShowsAPairOrTheWaitingLidsPartner) {
  Play("jump levelext opn_commercial\ndismiss\ngoto ho_commercial");
  EXPECT_THAT(Hinted(), testing::SizeIs(2));
  Click("spr_commercial_over_objects_4_2");
  EXPECT_THAT(Hinted(), ElementsAre("spr_commercial_over_objects_4_1"));
}

TEST_F(BonusScenes, ADuelSavedWithBothBlocksWonIsWonAtTheNextOpening) {
  Play("jump levelext opn_final_4\ndismiss\ngoto mg_final_4");
  SaveDuelAsWon("win_final_4");
  Play("expect room = rm_hallofmindpower\nexpect state progress.ext.flags.win_final_4.done = 1");
}

TEST_F(BonusScenes, ItsReplayStartsAfresh) {
  Play("jump levelscr\ngoto mg_final_4_scr");
  SaveDuelAsWon("win_final_4_scr");
  Play("expect room = mg_final_4_scr\nexpect spr_final_4_scr_block_1_point_1 reachable = 1");
}

}  // namespace
