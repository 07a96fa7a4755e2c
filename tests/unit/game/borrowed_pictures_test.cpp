// The small pictures of the rooms and searches draw them from their scene files, or from the trees that a chapter has
// built: every part of them has to name a picture that the files read for them declare, or it would be left out.
#include "levels/levels.h"
#include "platform/picture.h"
#include "playtest/new_game.h"
#include "support/game_test.h"

namespace {

class BorrowedPictures : public GameTest, public testing::WithParamInterface<const char*> {
 protected:
  BorrowedPictures() : GameTest(GameLevels()) {}

  // Makes every picture that is still only promised; a part that draws nothing declared is a fault. In the menu that is
  // every picture of the shared art too, which is worked out only when first painted: a mistake in one that no
  // walkthrough shows is found here.
  void ReadyAll() {
    platform::PictureCatalog& pictures = platform().pictures();
    std::vector<std::string> names;
    for (const auto& [res, picture] : pictures.all()) names.push_back(res);
    for (const std::string& res : names) pictures.Ready(*pictures.Find(res));
  }
};

TEST_F(BorrowedPictures, InTheMenuEveryPartIsDeclared) {
  ReachMainMenu(*this);
  Play("click menu_but_extra\nsettle");
  ReadyAll();
}

TEST_P(BorrowedPictures, InAChapterEveryPartIsDeclared) {
  Jump(GetParam());
  Play("settle");
  ReadyAll();
}

INSTANTIATE_TEST_SUITE_P(Chapters, BorrowedPictures,
                         testing::Values("level1", "level2", "level3", "levelext", "levelscr"));

}  // namespace
