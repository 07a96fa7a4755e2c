// The mystery room plays its replays from the chapters' own scene files, without the chapters' inventories: whatever
// a replay shows has to be drawn from pictures that the mystery room knows, or the frame faults.
#include "desktop/fonts.h"
#include "desktop/offscreen.h"
#include "levels/levels.h"
#include "support/game_test.h"

namespace {

class ReplayPictures : public GameTest, public testing::WithParamInterface<const char*> {
 protected:
  ReplayPictures() : GameTest(GameLevels()) {}
};

// Entered as a game resumed in the middle of it enters it, with no card of the hub drawn first; drawn at its start and
// at its win, which shows what the search gives.
TEST_P(ReplayPictures, DrawFromStartToWin) {
  Jump("levelscr");
  Goto(GetParam());
  desktop::Offscreen offscreen(platform(), dynamic_cast<desktop::Fonts&>(platform().fonts()));
  offscreen.DrawFrame();
  Play("solve");
  offscreen.DrawFrame();
}

INSTANTIATE_TEST_SUITE_P(Searches, ReplayPictures,
                         testing::Values("ho_glovecompartment_scr", "ho_starroom_scr", "ho_mystery_scr",
                                         "ho_narrative_scr", "ho_vase_scr", "ho_drawer_scr", "ho_garage_scr",
                                         "ho_refridgerating_scr", "ho_body_scr", "ho_posters_scr", "ho_warehouses_scr",
                                         "ho_superfight_3_scr", "ho_evidence_4_scr", "ho_commercial_scr",
                                         "ho_blazon_scr", "ho_microscopic_scr"));

}  // namespace
