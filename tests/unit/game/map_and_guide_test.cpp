/*
 * Plays the map, the strategy guide and the journal through their buttons and checks what shows,
 * what can be pressed and which page is kept. The tests tell the map about rooms through ui() and
 * then open it, since its markers are read from the opened window. Guide tests can put their own
 * guide file in front of the game's assets before the game starts. Many tests end by checking that
 * input is free, so that a closed window leaves no lock behind.
 */
#include <fstream>

#include "fixtures/overlay_test.h"
#include "levels/common/bonus_rooms.h"
#include "playtest/temp_dir.h"
#include "shared/navigation.h"
#include "shared/room_switcher.h"

namespace {

class MapAndGuide : public OverlayTest {
 protected:
  // Which of a marker's three signs show, and whether it can be pressed.
  std::string Marker(const std::string& room) {
    // Signs are joined in a fixed order, so "_marker_blocked" means a blocked sign that cannot be
    // pressed, and " open" alone means a marker without a sign that still can.
    std::string seen;
    for (const std::string sign : {"_marker", "_marker_light", "_marker_blocked"}) {
      if (obj("spr_map_1_screen_1_" + room + sign).visible()) seen += sign;
    }
    return seen + (CanReach("obj_map_1_screen_1_" + room + "_marker") ? " open" : "");
  }

  // Has to be called before Jump. The temporary folder goes to the front of the asset folders, so
  // that its guide is found ahead of the game's own.
  void UseGuide(const std::string& xml) {
    std::filesystem::create_directories(assets_.path() / "guide");
    std::ofstream(assets_.path() / "guide/guide_en.xml") << xml;
    options().asset_dirs.insert(options().asset_dirs.begin(), assets_.path());
  }

  // Returns the saved page: -1 for the contents, and numbers from 1 for the pages.
  int Turn(const std::string& button) {
    Click("btn_int_strategy_guide_button_" + button);
    Settle();
    return state().strategy_guide_page;
  }

 private:
  playtest::TempDir assets_;
};

TEST_F(MapAndGuide, MarkersShowWhatTheMapHasBeenTold) {
  Jump("fixture");
  // The map has no room called "nowhere"; a visit to it must do no harm.
  for (const char* room : {"kitchen", "hill", "yard", "tower", "nowhere"}) ui().VisitMapRoom(room);
  ui().ActiveTaskRoom("yard", true);
  ui().LockMapRoom("tower", true);
  Click("obj_int_button_map");
  Settle();
  EXPECT_EQ(Marker("hill"), "_marker open");
  EXPECT_EQ(Marker("yard"), "_marker_light open");
  EXPECT_EQ(Marker("tower"), "_marker_blocked");
  // This room was not visited, yet it shows as blocked.
  EXPECT_EQ(Marker("psychologistsstudy"), "_marker_blocked");
  EXPECT_FALSE(CanReach("obj_map_1_screen_1_study_marker"));
  Click("obj_map_btn_close");

  // In this mode the marker's signs are hidden, but travel by it still works. The mode is changed
  // while the map is closed and shows at the next opening.
  state().gamemode = GameMode::Hardcore;
  Click("obj_int_button_map");
  Settle();
  EXPECT_EQ(Marker("yard"), " open");
  Click("obj_map_back_empty_clk");

  // A visit to a room on another screen decides where the map opens next.
  ui().VisitMapRoom("kitchen");
  Click("obj_int_button_map");
  Settle();
  EXPECT_TRUE(CanReach("obj_map_1_screen_3_kitchen_marker"));
  EXPECT_FALSE(obj("obj_map_1_screen_1").visible());
  // The kitchen's chapter is told on two screens; the other one shows beside it, hiding none of its markers.
  EXPECT_TRUE(obj("obj_map_1_screen_2").visible());
  EXPECT_FALSE(obj("obj_map_1_screen_4").visible());
  Click("obj_map_btn_close");
  ExpectInputFree();
}

// No room reports a visit to the star room beside the entrance hall: the map draws it as the hall's side room, which
// comes into sight with the hall, and gives it neither an outline of an unknown room nor a marker.
TEST_F(MapAndGuide, TheStarRoomShowsWithTheEntranceHallAndHasNoMarker) {
  Jump("fixture");
  // Unlocks both rooms first, so that a lock cannot be the reason why the star room stays out of
  // sight below.
  for (const char* room : {"entrancehall", "starroom_solar"}) ui().LockMapRoom(room, false);
  const auto star_room_in_sight = [this] {
    return obj("obj_map_1_screen_1_entrancehall").visible() &&
           obj("obj_map_1_screen_1_entrancehall_starroom_solar").visible();
  };
  // With only the hill visited, the map opens without the hall, and its side room must stay hidden
  // too.
  ui().VisitMapRoom("hill");
  Click("obj_int_button_map");
  Settle();
  EXPECT_FALSE(star_room_in_sight());
  Click("obj_map_btn_close");

  ui().VisitMapRoom("entrancehall");
  Click("obj_int_button_map");
  Settle();
  EXPECT_TRUE(star_room_in_sight());
  EXPECT_FALSE(obj("spr_map_1_screen_1_starroom_solar_scheme").visible());
  EXPECT_FALSE(obj("obj_map_1_screen_1_starroom_solar").visible());
  EXPECT_FALSE(CanReach("obj_map_1_screen_1_starroom_solar_marker"));
  EXPECT_EQ(Marker("entrancehall"), "_marker open");
}

// What is painted while the map is closed: the rooms that its next opening shows, those visited in the part of the
// story where the player is.
TEST_F(MapAndGuide, TheRoomsThatTheMapWillShowArePaintedAhead) {
  Jump("fixture");
  const auto ahead = [this] {
    std::vector<std::string> names;
    for (const platform::Obj& room : platform().scene().painted_ahead()) names.push_back(room.name());
    return names;
  };
  for (const char* room : {"hill", "yard", "nowhere"}) ui().VisitMapRoom(room);
  // The study is painted although it was not visited, in line with the blocked marker it has on
  // the open map.
  EXPECT_THAT(ahead(), testing::UnorderedElementsAre("obj_map_1_screen_1_hill", "obj_map_1_screen_1_yard",
                                                     "obj_map_1_screen_1_psychologistsstudy"));
  // Two screens tell the same part; the rooms of the part before are no longer wanted.
  for (const char* room : {"parking", "hallway"}) ui().VisitMapRoom(room);
  EXPECT_THAT(ahead(), testing::UnorderedElementsAre("obj_map_1_screen_2_parking", "obj_map_1_screen_3_hallway"));

  // Where there is room, the map's own frame too, and of the screens shown their drawings and titles, but no room
  // that has not been visited, and nothing of another part's screen.
  std::vector<std::string> screens_drawn;
  bool frame = false;
  for (const platform::Obj& piece : platform().scene().painted_ahead_if_room()) {
    const std::string& within = piece.parent().name();
    // A sprite directly under the map's window counts as its frame.
    frame = frame || (within == "obj_int_map_1" && piece.kind() == platform::Kind::Sprite);
    // Texts stand for the titles: one entry per screen is expected, so a title painted twice would
    // fail as well.
    if (within.starts_with("obj_map_1_screen_") && piece.kind() == platform::Kind::Text)
      screens_drawn.push_back(within);
    // The kitchen lies on screen 3, which is painted here, but it was not visited and must be left
    // out.
    EXPECT_FALSE(piece.name().ends_with("_kitchen")) << piece.name();
  }
  EXPECT_TRUE(frame);
  EXPECT_THAT(screens_drawn, testing::UnorderedElementsAre("obj_map_1_screen_2", "obj_map_1_screen_3"));
}

TEST_F(MapAndGuide, TheMapWaitsBehindABonusPageAndThenTravels) {
  Jump("fixture");
  ui().VisitMapRoom("hill");
  Click("obj_int_button_map");
  Click("obj_map_1_btn_achievements");
  Settle();
  EXPECT_EQ(level().room().shown(), "rm_achievements");
  // The map is still open underneath, but the bonus page keeps its buttons from being pressed.
  EXPECT_FALSE(CanReach("obj_map_btn_close"));
  level().navigation().GotoRoom("rm_porch");
  // Leaving the page hands input back to the map, so the marker below is clicked without opening
  // the map again.
  logic().bonus_rooms().ExitBonusRm();

  Click("obj_map_1_screen_1_hill_marker");
  Settle();
  EXPECT_EQ(level().room().shown(), "rm_hill");
  EXPECT_FALSE(ui().IsInMap());
  EXPECT_TRUE(CanReach("gzz_hill_satchel"));
}

TEST_F(MapAndGuide, TheTravelDialogCanBeDeclinedAndAskedForAgain) {
  // This starting point has its next task in another room, so the hint button offers travel
  // instead of marking an object.
  Jump("fixture", "use_latchkey");
  Click("obj_int_button_hint_button");
  // Declining must release the input and leave the hint ready to be asked for again.
  Click("obj_int_dialog_hint_close");
  ExpectInputFree();
  Click("obj_int_button_hint_button");
  Click("obj_int_dialog_hint_teleport");
  Settle();
  EXPECT_EQ(level().room().shown(), "rm_attic");
  EXPECT_TRUE(CanReach("gzz_attic_chest"));
}

TEST_F(MapAndGuide, TheGuideTurnsItsPagesAndReopensWhereItWasLeft) {
  std::string seven_pictures;
  for (int i = 0; i < 7; ++i) seven_pictures += R"(<image src="how_help.jpg"/>)";
  // The third entry of the contents has no chapter of that name, which tests a link that leads
  // nowhere.
  UseGuide(R"(<guide><toc header="Contents"><entry>One</entry><entry>Two</entry><entry>Lost</entry></toc>
      <chapter header="One"><page><item>a</item></page><page><item>b</item></page></chapter>
      <chapter header="Two"><page><item>c</item><item>d</item>)" +
           seven_pictures + "</page></chapter></guide>");
  Jump("fixture");
  Click("obj_int_button_guide");
  Click("obj_int_strategy_guide_toc_chapter_3");
  Settle();
  // The entry without a chapter leaves the page at 0, from which the next turn goes to the
  // contents.
  EXPECT_EQ(state().strategy_guide_page, 0);
  EXPECT_EQ(Turn("next"), -1);
  EXPECT_EQ(Turn("next"), 1);
  EXPECT_EQ(Turn("prev"), -1);
  // The pages form a ring with the contents: back from the contents comes page 3, the last, and
  // forward from there the contents again.
  EXPECT_EQ(Turn("prev"), 3);
  EXPECT_EQ(Turn("next"), -1);

  Click("obj_int_strategy_guide_toc_chapter_2");
  Click("obj_int_strategy_guide_page_image_6");
  // The enlarged picture lies over the guide and has to be dismissed before the guide can be
  // closed.
  Click("wnd_int_strategy_guide_image");
  Turn("close");
  ExpectInputFree();

  Click("obj_int_button_guide");
  Settle();
  EXPECT_EQ(obj("txt_int_strategy_guide_page").shown_text(), "- c\n- d");
  // The number shown is one above the saved page, which is 3 here.
  EXPECT_EQ(obj("txt_int_strategy_guide_count").shown_text(), "4");
}

TEST_F(MapAndGuide, AnUnreadableGuideHasEmptyContents) {
  UseGuide("<guide><chapter>");
  // The broken file is reported as a fault, which would otherwise fail the test by itself.
  options().fail_on_faults = false;
  // The saved page lies far beyond a guide without pages; turning either way must still end at the
  // contents.
  Jump("fixture", "", [](ProfileState& saved) { saved.strategy_guide_page = 40; });
  Click("obj_int_button_guide");
  EXPECT_EQ(Turn("next"), -1);
  EXPECT_EQ(Turn("prev"), -1);
  Turn("close");
  ExpectInputFree();
}

TEST_F(MapAndGuide, TheGamesOwnGuideFitsItsPages) {
  Jump("fixture");
  Click("obj_int_button_guide");
  int pages = 0;
  // Turns from the contents until they come round again, so the body runs once for each page.
  for (; Turn("next") != -1; ++pages) {
    const Rect text = *obj("txt_int_strategy_guide_page").ScreenBounds();
    // The text's lower edge must stay above the contents button, as y grows downwards. The label
    // adds 1 because the count rises only after the body.
    EXPECT_LT(text.y + text.h, obj("btn_int_strategy_guide_button_toc").ScreenBounds()->y) << "page " << pages + 1;
  }
  EXPECT_GT(pages, 0);
}

TEST_F(MapAndGuide, TheJournalTurnsWithinItsEntriesAndLeadsToTheMap) {
  Jump("levelext");
  ui().DiaryShow();
  Settle();
  EXPECT_EQ(obj("txt_diary_page_number").shown_text(), "1");
  EXPECT_FALSE(CanReach("obj_diary_add_arrow_left") || CanReach("obj_diary_add_arrow_right"));
  EXPECT_TRUE(obj("obj_diary_add_arrow_left").alp() == 1 && obj("obj_diary_add_arrow_right").alp() == 1)
      << "an arrow that cannot turn stays in sight";
  ui().DiaryHide();
  Settle();

  // Set while the journal is closed, so that the next opening starts from it. One turn to the
  // right then shows number 2, so page 14 is the first of the numbered entries, and the turn after
  // it is refused.
  state().current_slot().common.diary.last_page = 14;
  ui().DiaryShow();
  Click("obj_diary_add_arrow_right");
  Settle();
  EXPECT_EQ(obj("txt_diary_page_number").shown_text(), "2");
  EXPECT_FALSE(CanReach("obj_diary_add_arrow_right"));
  Click("obj_diary_close");
  // Closing the journal by its own button leaves the map open, which needs a close of its own
  // before input is free.
  Click("obj_map_btn_close");
  ExpectInputFree();
}

}  // namespace
