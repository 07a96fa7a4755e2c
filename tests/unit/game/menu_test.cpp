/*
 * Plays the game's real levels through simulated clicks, hovers and keys, from the consent dialog
 * and intro to the credits, extras, collections and download screen. A test sets its options
 * first, launches or jumps to a place, acts there, and then checks objects by name, the player's
 * state, or the calls and usage reports that the platform services recorded. Pages change over
 * many ticks, so steps are parted by waits for a room, by settling or by fixed times.
 */
#include "levels/menu/menu.h"

#include "levels/common/bonus_rooms.h"
#include "levels/levels.h"
#include "platform/display.h"
#include "platform/messages.h"
#include "platform/os_services.h"
#include "platform/phone_bridge.h"
#include "platform/profile_store.h"
#include "playtest/new_game.h"
#include "playtest/ticked.h"
#include "shared/chapter_loader.h"
#include "shared/core.h"
#include "shared/menu_level.h"
#include "shared/navigation.h"
#include "shared/profiles.h"
#include "shared/room_switcher.h"
#include "support/game_test.h"

namespace {

using platform::Device, platform::ExpansionState, platform::UsageEvent, platform::UsageReport;
using testing::Contains, testing::ElementsAre;

class MenuTest : public GameTest {
 protected:
  MenuTest() : GameTest(GameLevels()) {
    // Two chapters of one room, which stand in for the ends of the stories.
    options().levels["ending"] = Chapter("ending", ProgressType::Std);
    options().levels["levelext"] = Chapter("levelext", ProgressType::Ext);
  }

  // Waits for both conditions, because the new room already counts as shown while the black still
  // lies over it. Returning on the name alone would let the next step act in the middle of a
  // switch.
  void AwaitRoom(const std::string& room) {
    WaitUntil(room, [&] { return level().room().shown() == room && !level().room().switching(); });
  }
  // Serves only notices that have a centre button. The hover comes first, so the text is read from
  // a dialog that the pointer has reached.
  std::string Notice() {
    Hover("dialog_common_button_center");
    return obj("txt_dialog_common").text();
  }
  // Gives a reference into the live state, so a test can set up a story's progress through it as
  // well as read it.
  ProgressCommon& Story(ProgressType type) { return state().progress[type].common; }

 private:
  // Ignores the path it is given and builds an empty group under the room's own name, so the
  // chapters made here need no room assets.
  struct BareRoom : Location {
    explicit BareRoom(Level& level) : Location(level, "rm_bare") {}
    Obj LoadTree(std::string_view) override { return scene().Create(Kind::Group, name()); }
  };

  // Returns the loader that the catalog keeps and calls later, so the name is moved into the
  // closure and not referred to. The closure is not mutable: each load copies the name and leaves
  // it whole for the next one, as after a relaunch.
  static LevelCatalog::mapped_type Chapter(std::string name, ProgressType type) {
    return [name = std::move(name), type](Level& level, const std::optional<std::string>& parameter) {
      // The menu's pages come with the single room, since the credits test opens the credits from
      // inside these chapters.
      level.chapter().LevelLoad({.level = name,
                                 .type = type,
                                 .start_room = "rm_bare",
                                 .rooms = {Make<BareRoom>},
                                 .menu_rooms = menu::ChapterPages()},
                                parameter);
    };
  }
};

// Two gates hold the intro back, first the phone's permission to start and then the player's
// consent. The logo staying at alpha 0 shows that neither can be passed early.
TEST_F(MenuTest, APhoneWaitsForPermissionAndConsentAndAsksAgainAfterDeletion) {
  options().info.device = Device::Android;
  platform().phone().SetCanStart(false);
  Launch();
  Wait(5);
  EXPECT_EQ(obj("obj_intro_logo").alp(), 0);
  platform().phone().SetCanStart(true);
  Hover("dialog_gdpr_accept");
  // The back key must not count as an answer to the consent dialog, so the logo is still hidden
  // five seconds later.
  Key("back");
  Wait(5);
  EXPECT_EQ(obj("obj_intro_logo").alp(), 0);

  ReachMainMenu(*this);
  EXPECT_TRUE(platform().phone().consent());
  EXPECT_EQ(platform().display().performance_mode(), platform::PerformanceMode::Reduced);
  EXPECT_FALSE(obj("obj_menu_anim").active());
  EXPECT_THAT(platform().phone().usage(), Contains(UsageReport{UsageEvent::IntroOpened}));
  EXPECT_THAT(platform().phone().usage(), Contains(UsageReport{UsageEvent::IntroVideoEnded, "", true}).Times(1));

  // Deleting the personal data leads back to the consent dialog. Once it is accepted again the
  // intro starts anew, and this time nothing is clicked until the main menu comes.
  Play("click menu_but_gear\nclick menu_but_personaldata\nclick dialog_common_button_right\nclick dialog_gdpr_accept");
  EXPECT_EQ(obj("spr_intro_logo").res(), "assets/levels/menu/rm_intro/logo_zel");
  AwaitRoom("rm_menu");
  EXPECT_THAT(platform().phone().usage(), Contains(UsageReport{UsageEvent::IntroVideoEnded, "", false}));
}

// The logo's first frame waits for none of the pages that only the main menu leads to: they come in the next tick.
TEST_F(MenuTest, ALaunchLoadsThePagesThatTheLogoDoesNotShowOnceItsFirstFrameIsDrawn) {
  // True only when all seven pages exist; a single missing one makes it false.
  const auto loaded = [this] {
    for (const char* page : {"rm_extra", "rm_moregames", "rm_achievements", "rm_collectibles2", "rm_collectibles",
                             "rm_credits", "rm_sequel"}) {
      if (!level().FindLocation(page)) return false;
    }
    return true;
  };
  std::vector<bool> seen;  // after the start, and then after each tick
  // The menu level's start, and then its ticks.
  const auto started = platform().bus().Subscribe<platform::LevelLoaded>([&](auto&) {
    // Other levels may report that they have loaded, so only one that holds the intro starts the
    // record, and it starts it over with a single entry.
    if (level().FindLocation("rm_intro")) seen = {loaded()};
  });
  const auto ticked = platform().bus().Subscribe<playtest::Ticked>([&](auto&) {
    // Ticks before the menu level's start are ignored, and recording stops at four entries: the
    // start and three ticks.
    if (!seen.empty() && seen.size() < 4) seen.push_back(loaded());
  });
  Launch();
  // The pages are absent at the start and after the first tick, present after the second, and
  // still there after the third.
  EXPECT_THAT(seen, ElementsAre(false, false, true, true));
}

TEST_F(MenuTest, TheBackKeyLeadsOutOfEveryPageAndThenAsksToQuit) {
  options().info.device = Device::Android;
  ReachMainMenu(*this);
  // The page has to settle before the key is pressed. Hovering the play button afterwards shows
  // that the main menu can be reached again.
  for (const char* button : {"menu_but_credits", "menu_but_sequel", "menu_but_gear"}) {
    Click(button);
    Settle();
    Key("back");
    Hover("menu_but_play");
  }
  Click("menu_but_extra");
  // Pages opened from the extras lead back one step, to the extras and not to the main menu.
  for (const char* button : {"btn_extra_achievements", "btn_extra_collectibles", "btn_extra_collectibles_2"}) {
    Click(button);
    Settle();
    Key("back");
    AwaitRoom("rm_extra");
  }
  // The first press leaves the extras, the second asks whether to quit, and only the left button
  // confirms it.
  Play("key back\nsettle\nkey back\nclick dialog_common_button_left");
  EXPECT_TRUE(platform().os().quit_requested());
}

TEST_F(MenuTest, ASkipAsTheVideoEndsLeavesOnce) {
  options().info.device = Device::Ios;
  Play("launch\nclick dialog_gdpr_accept\nhover obj_int_dialog_video_skip");
  // The position is taken while the button is up, because the click comes after the video has
  // stopped and must land there whatever has become of the button.
  const Vec2 skip = obj("obj_int_dialog_video_skip").ScreenPos();
  WaitUntil("the video's end", [&] { return !obj("vid_intro_video").playing(); });
  Click(skip);
  AwaitRoom("rm_menu");
  // Matches on the event alone, so a report for the skip and another for the natural end would
  // count as two and fail.
  EXPECT_THAT(platform().phone().usage(),
              Contains(testing::Field(&UsageReport::event, UsageEvent::IntroVideoEnded)).Times(1));
}

TEST_F(MenuTest, TheCreditsEndByThemselvesAndLeaveOnceOnALateQuit) {
  options().info.device = Device::Android;
  ReachMainMenu(*this);
  // The first round lets the credits run out untouched; the second presses back while they are
  // already fading.
  for (const bool late_quit : {false, true}) {
    Click("menu_but_credits");
    AwaitRoom("rm_credits");
    // This wait has to end inside the closing fade, when the page is no longer opaque but the room
    // switch has not begun. If the length of the credits changes, it must change too.
    Wait(182);
    EXPECT_FALSE(level().room().switching());
    EXPECT_LT(obj("rm_credits").alp(), 1);
    if (late_quit) Key("back");
    AwaitRoom("rm_menu");
    // A second request to leave would show up as another switch after the menu has come, so none
    // may start in the next 120 ticks.
    for (int tick = 0; tick < 120; ++tick) {
      Wait(TICK);
      ASSERT_FALSE(level().room().switching());
    }
  }
}

TEST_F(MenuTest, TheCreditsEndAStoryOnlyAfterItsLastVideoAndTheMenuTellsOnceWhatHasOpened) {
  // Each row names a chapter, its story, the flag of its last video and the notice that the main
  // menu then owes the player.
  for (const auto& [chapter, type, video, notice] :
       {std::tuple{"ending", ProgressType::Std, "vid_mainlaboratory_autro", "str_dialog_common_bonusunlock"},
        std::tuple{"levelext", ProgressType::Ext, "vid_hallofmindpower_outro", "str_dialog_common_secretunlock"}}) {
    Jump(chapter);
    // With the video's flag not yet set, leaving the credits returns to the room they were opened
    // from and the story stays unfinished.
    level().menu().MenuCredits();
    Click("obj_credits_btn_quit");
    AwaitRoom("rm_bare");
    EXPECT_FALSE(Story(type).gamewin);

    state().current_slot().flags[video].done = true;
    Goto("rm_credits");
    // Relaunching on the credits page shows that credits resumed from a save end the story as
    // well.
    Relaunch();
    Click("obj_credits_btn_quit");
    EXPECT_EQ(Notice(), notice);

    Relaunch();
    ReachMainMenu(*this);
    EXPECT_TRUE(Story(type).gamewin);
    EXPECT_FALSE(Story(type).gamestart);
    // The play button can be reached only if no notice covers it, so the news is not told a second
    // time.
    EXPECT_TRUE(CanReach("menu_but_play"));
  }
}

TEST_F(MenuTest, TheExtrasStartAFinishedBonusChapterFromItsBeginning) {
  ReachMainMenu(*this);
  Play("click menu_but_extra\nsettle");
  Story(ProgressType::Std).gamewin = Story(ProgressType::Ext).gamewin = true;
  // A finished story can still name the credits as its place. Starting it again has to ignore that
  // and open the first room, while the earlier win is kept.
  Story(ProgressType::Ext).currentroom = "rm_credits";
  Play("click btn_extra_bonus_chapter\nclick spr_extra_play_now");
  AwaitRoom("rm_bare");
  EXPECT_EQ(state().currentprogress, ProgressType::Ext);
  EXPECT_TRUE(Story(ProgressType::Ext).gamestart);
  EXPECT_TRUE(Story(ProgressType::Ext).gamewin);
}

TEST_F(MenuTest, TheExtrasTellWhenAPictureCannotBeSavedOrSet) {
  ReachMainMenu(*this);
  Play("click menu_but_extra\nclick btn_extra_change_rgt\nclick btn_extra_save\nclick dialog_common_button_left");
  // From here on the system refuses each request, so the same buttons lead to the failure notices.
  platform().os().SetAnswer(false);
  Play("click btn_extra_set\nclick dialog_common_button_left");
  EXPECT_EQ(Notice(), "str_dialog_common_setfailed");
  Play(
      "click dialog_common_button_center\nclick btn_extra_conceptart\nclick btn_extra_save\nclick "
      "dialog_common_button_left");
  EXPECT_EQ(Notice(), "str_dialog_common_savefailed");
  // Refused calls are recorded too. One step to the right picks wallpaper 2, while the concept
  // art, never turned, is still at picture 1. Saving passes the path without an extension, setting
  // passes it with one.
  EXPECT_THAT(platform().os().calls(),
              ElementsAre("CopyPictureToDocuments assets/levels/menu/rm_extra/layers/wallpapers/wallpapers2",
                          "SetWallpaper assets/levels/menu/rm_extra/layers/wallpapers/wallpapers2.jpg",
                          "CopyPictureToDocuments assets/levels/menu/rm_extra/layers/conceptart/conceptart1"));
}

TEST_F(MenuTest, TheCollectionsShowTheCurrentProfileAndNothingOfTheLast) {
  options().info.device = Device::Android;
  ReachMainMenu(*this);
  state().achievements.done["get_collect_1"] = true;
  state().collect.done["get_collect_item_3_1"] = true;
  state().collectibles2 = {.done = {{"get_collect_2_2_3", true}}, .cookies = 4};
  Story(ProgressType::Std).chapter = "level3";
  Click("menu_but_extra");

  // The first round sees the filled profile and the second a fresh one, so each check on found
  // must turn round without a relaunch.
  for (const bool found : {true, false}) {
    Play("click btn_extra_achievements\nclick spr_achievements_award_2\nsettle");
    EXPECT_EQ(CanReach("spr_achievements_award_2_big"), found);
    if (found) Click("spr_achievements_award_2_big");
    Play("click obj_achievements_btn_exit\nclick btn_extra_collectibles\nsettle");
    // Read after the achievements page has been left: the award is fully opaque only if it was
    // earned.
    EXPECT_EQ(obj("spr_achievements_award_2").alp() == 1, found);
    EXPECT_EQ(obj("obj_collectibles_3").visible(), found);
    // With the story at level3 the third shelf shows and the fourth does not; the fresh profile
    // shows neither.
    EXPECT_FALSE(obj("obj_collectibles_4").visible());
    EXPECT_EQ(CanReach("obj_collectibles_item_3_1"), found);
    if (found) Click("obj_collectibles_item_3_1");  // and left enlarged
    Play("settle\nkey back\nclick btn_extra_collectibles_2\nsettle");
    EXPECT_EQ(obj("obj_collectibles_big_item_3_1").alp(), 0);
    // These two work the other way round: the puzzle part and the cookies' click area are there
    // only while nothing has been found.
    EXPECT_EQ(obj("spr_collectibles2_puzzle_part_2_3").visible(), !found);
    EXPECT_EQ(CanReach("obj_collectibles2_clk_cookies"), !found);
    EXPECT_EQ(obj("anm_collectibles2_cookies_3").frame(), found ? 200 : 0);
    Click("obj_collectibles2_btn_exit");

    // The profile is exchanged while the extras are open, after the pages have already been filled
    // for the old one.
    platform().profiles().Add("Other", level().profiles().NewSave());
    level().profiles().ProfileSetFresh("Other");
  }
}

TEST_F(MenuTest, APageVisitedDuringPlayLeadsBackToTheRoom) {
  Jump("level1", {}, [](ProfileState& fresh) {
    fresh.gamemode = GameMode::Hardcore;  // no tutorial
    fresh.current_slot().common.currentroom = "rm_hill";
  });
  for (const std::string page : {"achievements", "collectibles", "collectibles2"}) {
    logic().bonus_rooms().EnterBonusRm("rm_" + page);
    Click("obj_" + page + "_btn_exit");
    AwaitRoom("rm_hill");
    EXPECT_TRUE(obj("obj_int_button_menu").parent().input());
    // A visit is not a place in the story, so the saved room stays the one that was left.
    EXPECT_EQ(Story(ProgressType::Std).currentroom, "rm_hill");
  }
}

TEST_F(MenuTest, TheDownloadScreenFollowsTheDataAndQuitsOnAFailure) {
  options().info.device = Device::Android;
  ReachMainMenu(*this);
  platform().phone().SetExpansionState(ExpansionState::Download);
  Goto("rm_obb");
  // The bar runs from -393 when empty to -130 when full. 50 of 200 gives -393 + 0.25 * 263 =
  // -327.25; 300 of 200 is out of range and leaves the bar where it was; 0 takes it back to the
  // start.
  for (const auto& [progress, fill] : {std::pair{50., -327.25}, {300., -327.25}, {200., -130.}, {0., -393.}}) {
    platform().bus().Send(platform::ExpansionProgress{.total = 200, .progress = progress});
    Wait(0.2);
    EXPECT_EQ(obj("grd_obb_progress_bar_fill").pos().x, fill);
  }
  platform().phone().SetExpansionState(ExpansionState::Ready);
  AwaitRoom("rm_intro");
  ReachMainMenu(*this);

  platform().phone().SetExpansionState(ExpansionState::Download);
  Goto("rm_obb");
  platform().bus().Send(platform::ExpansionStateChanged{.state_code = 19, .state = "failed"});
  EXPECT_EQ(Notice(), "str_dialog_common_downloaderror");
  // The failure only puts up the notice; the game quits once the player has answered it.
  EXPECT_FALSE(platform().os().quit_requested());
  Key("back");
  EXPECT_TRUE(platform().os().quit_requested());
}

}  // namespace
