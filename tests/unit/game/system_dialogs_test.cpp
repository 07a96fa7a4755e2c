/*
 * Drives the menu's windows for profiles, options, difficulty and notices, mostly by pressing
 * named objects, and follows what they do to the state in memory and to the files on disk. Many
 * tests close the program, spoil or remove a file, launch again and expect a notice that names the
 * trouble once and is gone at the launch after. The game mode serves as the mark of a profile:
 * each gets a different one, so a state that leaks from one to another shows. A file must be
 * changed between Close and Launch, when the program isn't running.
 */
#include <fstream>
#include <iterator>

#include "fixtures/fixture_levels.h"
#include "platform/audio_mixer.h"
#include "platform/display.h"
#include "platform/module_loader.h"
#include "platform/os_services.h"
#include "platform/phone_bridge.h"
#include "platform/profile_store.h"
#include "platform/settings_store.h"
#include "platform/stored_file.h"
#include "shared/chapter_loader.h"
#include "shared/dialogs/dialogs.h"
#include "shared/interface/interface.h"
#include "shared/navigation.h"
#include "shared/profiles.h"
#include "shared/room_switcher.h"
#include "support/game_test.h"

namespace {

using platform::Channel, testing::ElementsAre, testing::IsEmpty;

// Reads the bytes as they are, without any change of line ends, so two files can be compared
// exactly. A file that can't be opened gives an empty string.
std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Reports that there is no sound device and ignores everything else, which is enough for a launch
// to show the notice about missing sound.
class NoSoundDevice : public platform::AudioBackend {
  bool HasDevice() const override { return false; }
  void Play(const platform::Sound&, const std::filesystem::path&) override {}
  void Stop(std::string_view, double) override {}
  void SetPaused(bool) override {}
  void SetVolume(Channel, double) override {}
};

class SystemDialogsTest : public GameTest {
 protected:
  SystemDialogsTest() : GameTest(FixtureLevels()) {}

  // Presses the objects one after another and settles once, after the last. A test that needs to
  // look between two presses must call it twice.
  void Do(std::initializer_list<std::string_view> objects) {
    for (const std::string_view object : objects) Click(object);
    Settle();
  }

  // Expects the window for a new name to be on its way up, hence the settling before anything is
  // typed. It doesn't open the window itself.
  void CreateProfile(std::string_view name) {
    Settle();
    Type(name);
    Do({"dialog_addprofile_button_center"});
  }

  // Only fits a folder without profiles, where the launch itself asks for the name.
  void LaunchAs(std::string_view name) {
    Launch();
    CreateProfile(name);
  }

  // Starts from the menu and ends there: the list is opened, the new profile made and the list
  // closed again. The new profile is then the current one.
  void AddProfile(std::string_view name) {
    Do({"btn_menu_profile", "dialog_profile_button_left"});
    CreateProfile(name);
    Do({"dialog_profile_button_center"});
  }

  // Marks the profile, so that it shows which one is in memory.
  void SaveMode(GameMode mode) {
    state().gamemode = mode;
    level().profiles().Save();
  }

  void Back() {
    Key("back");
    Settle();
  }

  bool IsOpen(std::string_view dialog) {
    // A window that has been closed may still exist as an object, so it counts as open only while
    // it hangs in the scene.
    const Obj window = obj(Join("wnd_dialog_", dialog));
    return window.Exists() && window.parent().Exists();
  }
  // Gives the key of the text, not the words on screen, and an empty string when no notice is
  // open. Tests that care for a name in the message read shown_text as well.
  std::string OpenNotice() { return IsOpen("common") ? obj("txt_dialog_common").text() : ""; }
  std::string Current() { return platform().profiles().Current().name; }

  // Looks through the whole data folder because a kept file may lie under any name. The content
  // must be the entire file, not a part of it.
  bool DataDirHolds(std::string_view content) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data_dir())) {
      std::ifstream file(entry.path());
      if (entry.is_regular_file() && std::string(std::istreambuf_iterator<char>(file), {}) == content) return true;
    }
    return false;
  }

  // A write fails while folders stand at every name that the file's new text could be written under first.
  static void BlockWrites(const std::filesystem::path& file) {
    // A folder can't be opened as a file to write, so each of these names is taken. The blocks
    // stay until the data folder is cleared.
    for (const auto& name : platform::FreshNames(file)) std::filesystem::create_directories(name);
  }

  bool WarnsOfStorage() { return obj("obj_common_storage_warning").alp() > 0; }

  NoSoundDevice no_sound_device_;
};

TEST_F(SystemDialogsTest, TheFirstLaunchAsksForANameAndLeadsIntoTheStory) {
  Launch();
  // The keys give a, n, x, lose the x, then add n and a space. The list must show Ann, with a
  // capital and without the space at the end.
  Do({"wnd_dialog_addprofile_a", "wnd_dialog_addprofile_n", "wnd_dialog_addprofile_x",
      "wnd_dialog_addprofile_backspace", "wnd_dialog_addprofile_n", "wnd_dialog_addprofile_space",
      "dialog_addprofile_button_center"});
  EXPECT_THAT(platform().profiles().List(), ElementsAre("Ann"));

  Do({"btn_menu_play", "dialog_gamemode_advanced_check", "dialog_gamemode_button_center"});
  EXPECT_EQ(state().gamemode, GameMode::Advanced);
  // Leaves for the menu from the attic, so the next play has to lead back there and not to the
  // porch where the story starts.
  Do({"grm_porch_attic", "obj_int_button_menu", "dialog_options_button_left"});
  EXPECT_EQ(level().room().shown(), "rm_menu");
  Do({"btn_menu_play", "dialog_playchoice_std_button_play"});
  EXPECT_EQ(level().room().shown(), "rm_attic");
}

TEST_F(SystemDialogsTest, ANameIsAtMostTenCharactersAndNeitherBlankNorTaken) {
  LaunchAs("Zoë Östberg-Lind");
  // Ten characters, counted as a reader would: the space is one, and so are ë and Ö, though each
  // takes two bytes in UTF-8.
  EXPECT_EQ(Current(), "Zoë Östber");

  Do({"btn_menu_profile", "dialog_profile_button_left"});
  CreateProfile("  ");
  EXPECT_EQ(OpenNotice(), "str_dialog_common_emptyfield");
  // The two blanks are still in the field after the notice, so they are removed before the next
  // name is typed.
  Do({"dialog_common_button_center", "wnd_dialog_addprofile_backspace", "wnd_dialog_addprofile_backspace"});
  // Differs from the name in use only in the case of its letters, and must still count as taken.
  CreateProfile("zOë Östber");
  EXPECT_EQ(OpenNotice(), "str_dialog_common_existprofile");
  EXPECT_EQ(platform().profiles().List().size(), 1u);
}

TEST_F(SystemDialogsTest, ProfilesAreChosenAndDeletedWithoutMixingTheirStates) {
  LaunchAs("Ann");
  SaveMode(GameMode::Hardcore);
  AddProfile("Bob");
  EXPECT_EQ(state().gamemode, GameMode::Casual);
  AddProfile("Cy");
  SaveMode(GameMode::Advanced);

  // Chooses the row, presses delete and confirms. The rows below move up afterwards, so the
  // numbers used next are those of the shortened list.
  const auto delete_row = [this](int row) {
    Do({Join("txt_dialog_profile_names_", row), "dialog_profile_button_right", "dialog_common_button_left"});
  };
  Do({"btn_menu_profile"});
  // Bob goes from the middle of Ann, Bob, Cy. Cy stays current and moves up to row 2, and the
  // highlight has to move along.
  delete_row(2);
  EXPECT_EQ(Current(), "Cy");
  EXPECT_EQ(obj("spr_dialog_profile_names_2").alp(), 1);
  Do({"txt_dialog_profile_names_1", "dialog_profile_button_center"});
  EXPECT_EQ(state().gamemode, GameMode::Hardcore);

  Do({"btn_menu_profile"});
  // Ann is current this time, so the state in memory must be exchanged for Cy's, whose mode is
  // Advanced.
  delete_row(1);
  EXPECT_EQ(state().gamemode, GameMode::Advanced);
  // The last profile goes, and the program asks for a new name at once. Dee must start as Casual
  // and inherit nothing of Cy's.
  delete_row(1);
  CreateProfile("Dee");
  EXPECT_EQ(obj("txt_dialog_profile_names_1").text(), "Dee");
  EXPECT_EQ(state().gamemode, GameMode::Casual);
  Do({"dialog_profile_button_center"});
  EXPECT_TRUE(CanReach("btn_menu_play"));
}

TEST_F(SystemDialogsTest, AFullListTakesNoNewProfile) {
  platform::ProfileStore& store = platform().profiles();
  // Eight profiles are put straight into the store before the launch. With eight the button for a
  // new one is out of reach; deleting the eighth must bring it back.
  for (int i = 1; i <= 8; ++i) {
    ASSERT_TRUE(store.Add(Join("Player ", i), platform::ToValue(common::NewProfileState())));
  }
  store.Select("Player 1");
  Launch();
  Do({"btn_menu_profile"});
  EXPECT_FALSE(CanReach("dialog_profile_button_left"));
  Do({"txt_dialog_profile_names_8", "dialog_profile_button_right", "dialog_common_button_left"});
  EXPECT_TRUE(CanReach("dialog_profile_button_left"));
}

// Each is told of once, by name, and its file stays on disk; what can be read of it is kept.
TEST_F(SystemDialogsTest, ADamagedSaveIsToldOfAndKept) {
  LaunchAs("Ann");
  // SaveFile gives the file of the current profile, so the path is asked for while Ann is current,
  // before Bob is added.
  const std::filesystem::path anns_save = platform().profiles().SaveFile();
  AddProfile("Bob");
  SaveMode(GameMode::Hardcore);
  const std::filesystem::path bobs_save = platform().profiles().SaveFile();
  Close();
  std::ofstream(anns_save) << "Ann's, damaged";
  std::string bobs;
  std::getline(std::ifstream(bobs_save), bobs);
  // The replacement is as long as what it replaces, so the text stays readable and the mode can be
  // recovered. Bob's save must contain the word, as replace throws when find has come back
  // empty-handed.
  bobs.replace(bobs.find("\"none\""), 6, "\"nona\"");  // one letter
  std::ofstream(bobs_save) << bobs;

  Launch();
  Settle();
  EXPECT_EQ(OpenNotice(), "str_dialog_common_corruptpart");
  EXPECT_THAT(obj("txt_dialog_common").shown_text(), testing::HasSubstr("of Bob was damaged"));
  Do({"dialog_common_button_center"});
  EXPECT_EQ(state().gamemode, GameMode::Hardcore);
  // Bob is current, so the launch tells of his save alone. Ann's is looked at when she is chosen,
  // and only then does her notice come.
  Do({"btn_menu_profile", "txt_dialog_profile_names_1", "dialog_profile_button_center"});
  EXPECT_EQ(OpenNotice(), "str_dialog_common_corrupt");
  EXPECT_THAT(obj("txt_dialog_common").shown_text(), testing::HasSubstr("of Ann is damaged"));
  Do({"dialog_common_button_center"});
  EXPECT_EQ(OpenNotice(), "");
  EXPECT_TRUE(CanReach("btn_menu_play"));
  EXPECT_TRUE(DataDirHolds("Ann's, damaged"));
  EXPECT_TRUE(DataDirHolds(bobs));

  Close();
  Launch();
  Settle();
  EXPECT_EQ(OpenNotice(), "") << "once told, they are sound saves";
}

// A file that is gone cannot be kept, but the player still hears of it, once, by name, and plays on afresh.
TEST_F(SystemDialogsTest, AMissingSaveIsToldOf) {
  LaunchAs("Ann");
  AddProfile("Bob");
  SaveMode(GameMode::Hardcore);
  Close();
  // Bob was current at the close, so this is his save. Nothing can be read from it any more, and
  // his mode falls back from Hardcore to Casual.
  std::filesystem::remove(platform().profiles().SaveFile());

  Launch();
  Settle();
  EXPECT_EQ(OpenNotice(), "str_dialog_common_corruptmissing");
  EXPECT_THAT(obj("txt_dialog_common").shown_text(), testing::HasSubstr("of Bob could not be found"));
  Do({"dialog_common_button_center"});
  EXPECT_EQ(OpenNotice(), "");
  EXPECT_EQ(Current(), "Bob");
  EXPECT_EQ(state().gamemode, GameMode::Casual);
  EXPECT_TRUE(CanReach("btn_menu_play"));

  Close();
  Launch();
  Settle();
  EXPECT_EQ(OpenNotice(), "") << "once told, it is a sound save";
}

TEST_F(SystemDialogsTest, ALostProfileListIsMadeAgainFromTheSaves) {
  for (const bool damaged : {true, false}) {
    SCOPED_TRACE(damaged ? "damaged" : "missing");
    // The second round needs an empty folder again, as LaunchAs relies on being asked for a name.
    std::filesystem::remove_all(data_dir());
    LaunchAs("Ann");
    SaveMode(GameMode::Hardcore);
    AddProfile("Bob");
    const std::filesystem::path list = platform().profiles().ListFile();
    Close();
    if (damaged) {
      std::ofstream(list) << "no list";
    } else {
      std::filesystem::remove(list);
    }

    Launch();
    Settle();
    EXPECT_EQ(OpenNotice(), "str_dialog_common_corruptlist");
    Do({"dialog_common_button_center"});
    // The rebuilt list must also give back who was playing and the order of the rows: Bob is
    // current and Ann stands in row 1, with the mode from her own save.
    EXPECT_EQ(Current(), "Bob");
    Do({"btn_menu_profile", "txt_dialog_profile_names_1", "dialog_profile_button_center"});
    EXPECT_EQ(state().gamemode, GameMode::Hardcore);
    Close();
    Launch();
    Settle();
    EXPECT_EQ(OpenNotice(), "");
    EXPECT_THAT(platform().profiles().List(), ElementsAre("Ann", "Bob"));
    Close();
  }
}

// Files with a right sum and the wrong contents, and saves that are gone: each is told of once, what was in the file's
// place is kept as it was, and no profile with a save is lost from the list.
TEST_F(SystemDialogsTest, FilesThatAreWhollyWrittenButNotWhatTheySeemAreToldOfOnce) {
  namespace fs = std::filesystem;
  using platform::Value;
  // Builds a list in the program's own stored form, so that it passes as a whole file and only
  // what it says is wrong.
  const auto list = [](const Value::List& profiles, const std::string& current) {
    return platform::StoredText(Value{Value::Record{{"profiles", {profiles}}, {"current", {current}}}});
  };
  const Value ann_alone{Value::Record{{"name", {std::string("Ann")}}, {"number", {1.0}}}};
  const auto copy = [](const fs::path& from, const fs::path& to) {
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
  };
  struct Paths {
    fs::path anns, bobs, list, settings;
  };
  // Each case names how the files are changed after the close, the notice with a piece of its
  // wording, the place whose former contents must be kept, and who is current in which mode
  // afterwards. An empty path means that nothing was there to keep. Ann is Advanced and Bob is
  // Hardcore, so Advanced under Bob's name shows that Ann's contents were read from his place.
  const struct {
    const char* name;
    std::function<void(const Paths&)> meddle;
    const char* notice;
    const char* told;
    std::function<fs::path(const Paths&)> kept;  // of the file that was in the place, if it was there
    const char* current;
    GameMode mode;
  } cases[] = {
      {"the settings in the list's place", [&](const Paths& at) { copy(at.settings, at.list); }, "corruptlist",
       "list of players", [](const Paths& at) { return at.list; }, "Bob", GameMode::Hardcore},
      {"a save in the list's place", [&](const Paths& at) { copy(at.anns, at.list); }, "corruptlist", "list of players",
       [](const Paths& at) { return at.list; }, "Bob", GameMode::Hardcore},
      {"a list of nobody", [&](const Paths& at) { std::ofstream(at.list) << list({}, ""); }, "corruptlist",
       "list of players", [](const Paths& at) { return at.list; }, "Bob", GameMode::Hardcore},
      {"a list of Ann alone", [&](const Paths& at) { std::ofstream(at.list) << list({ann_alone}, "Ann"); },
       "corruptlist", "list of players", [](const Paths& at) { return at.list; }, "Ann", GameMode::Advanced},
      {"a list that names Ann without her save", [](const Paths& at) { fs::remove(at.anns); }, "unsaved",
       "could be found for these players in the list: Ann.", [](const Paths&) { return fs::path(); }, "Bob",
       GameMode::Hardcore},
      {"Ann's save copied over Bob's", [&](const Paths& at) { copy(at.anns, at.bobs); }, "corruptowner",
       "of Bob is that of Ann", [](const Paths& at) { return at.bobs; }, "Bob", GameMode::Advanced},
      {"Bob's save a link to Ann's",
       [](const Paths& at) {
         // The name must be free before a link can be made there. With the link in place a
         // careless write of Bob's save would go through to Ann's file, which the check on her
         // bytes further down would notice.
         fs::remove(at.bobs);
         fs::create_symlink(at.anns, at.bobs);
       },
       "corruptowner", "of Bob is that of Ann", [](const Paths& at) { return at.bobs; }, "Bob", GameMode::Advanced},
      {"a volume changed under the settings' sum",
       [](const Paths& at) {
         std::string text;
         std::getline(std::ifstream(at.settings), text);
         // The text searched for is 11 characters long, so the change falls on the three right
         // behind the bracket, the start of the first volume. Its length stays the same, and only
         // the sum no longer fits. The line end that getline dropped is put back on writing.
         text.replace(text.find("\"volumes\":[") + 11, 3, "0.2");
         std::ofstream(at.settings) << text << "\n";
       },
       "corruptsettings", "The settings were damaged", [](const Paths& at) { return at.settings; }, "Bob",
       GameMode::Hardcore},
  };
  for (const auto& [name, meddle, notice, told, kept, current, mode] : cases) {
    SCOPED_TRACE(name);
    fs::remove_all(data_dir());
    LaunchAs("Ann");
    SaveMode(GameMode::Advanced);
    // Ann's path is taken before Bob is added and Bob's after it, since SaveFile follows the
    // current profile.
    Paths at{.anns = platform().profiles().SaveFile(), .list = platform().profiles().ListFile()};
    AddProfile("Bob");
    SaveMode(GameMode::Hardcore);
    at.bobs = platform().profiles().SaveFile();
    at.settings = data_dir() / "settings.json";
    platform().mixer().SetVolume(Channel::Sfx, 0.6);
    // Saved on purpose, so that a settings file surely exists for the cases that copy or change
    // it.
    ASSERT_TRUE(platform().settings().Save());
    Close();
    // Ann's bytes are read before the meddling, but those in the affected place after it: what
    // must be kept is the wrong file as the launch finds it.
    const std::string anns = Read(at.anns);
    meddle(at);
    const fs::path place = kept(at);
    const std::string was = place.empty() ? "" : Read(place);

    Launch();
    Settle();
    EXPECT_EQ(OpenNotice(), Join("str_dialog_common_", notice));
    EXPECT_THAT(obj("txt_dialog_common").shown_text(), testing::HasSubstr(told));
    Do({"dialog_common_button_center"});
    EXPECT_EQ(OpenNotice(), "");
    EXPECT_EQ(Current(), current);
    EXPECT_EQ(state().gamemode, mode);
    EXPECT_THAT(platform().profiles().List(), ElementsAre("Ann", "Bob"));
    if (!place.empty()) {
      // The ending is joined to the file name itself and makes no new folder. A second copy would
      // mean that the same damage had been dealt with twice.
      EXPECT_EQ(Read(fs::path(place) += ".damaged-1"), was) << "kept as it was";
      EXPECT_FALSE(fs::exists(fs::path(place) += ".damaged-2"));
    }
    // Saves may still be on their way to the disk; without this the files could be read before
    // they have been replaced.
    platform().FinishWrites();
    EXPECT_TRUE(place.empty() || Read(place) != was) << "replaced once kept";
    // In the unsaved case Ann's file has been removed, so there are no old bytes to compare with.
    if (place != at.anns && std::string_view(notice) != "unsaved") {
      EXPECT_EQ(Read(at.anns), anns) << "Ann's own file is untouched";
    }

    Close();
    Launch();
    Settle();
    EXPECT_EQ(OpenNotice(), "") << "told once";
    Close();
  }
}

TEST_F(SystemDialogsTest, ADamagedProfileListWithoutSavesLeadsToANewProfile) {
  LaunchAs("Ann");
  const std::filesystem::path list = platform().profiles().ListFile();
  const std::filesystem::path save = platform().profiles().SaveFile();
  Close();
  std::ofstream(list) << "no list";
  // With no save left there is nothing to make the list from, so after the notice the program must
  // ask for a name as on a first launch.
  std::filesystem::remove(save);
  Launch();
  Settle();
  EXPECT_EQ(OpenNotice(), "str_dialog_common_corruptlist");
  Do({"dialog_common_button_center"});
  CreateProfile("Bob");
  EXPECT_EQ(Current(), "Bob");
}

TEST_F(SystemDialogsTest, AFailedSaveIsReportedOnceAndPlayGoesOn) {
  Jump("fixture");
  Do({"grm_porch_attic"});
  EXPECT_FALSE(WarnsOfStorage());

  // The first change of room has been saved without trouble. From here on saving fails, and the
  // next change of room must bring the warning.
  BlockWrites(platform().profiles().SaveFile());
  Do({"grm_attic_porch"});
  EXPECT_TRUE(WarnsOfStorage());
  EXPECT_FALSE(CanReach("obj_common_storage_warning")) << "presses go through it";
  Do({"spr_porch_teacaddy", "obj_int_button_menu", "dialog_options_button_left"});
  EXPECT_TRUE(WarnsOfStorage()) << "the level's end has cut it short";

  // The warning has time to go. Writing is still blocked, so the saves made by playing on fail as
  // well, yet it must not come up a second time, and the teacaddy must still be in the bar.
  Wait(10);
  Do({"btn_menu_play", "dialog_playchoice_std_button_play"});
  EXPECT_FALSE(WarnsOfStorage());
  EXPECT_THAT(level().ui().InventoryItems(), ElementsAre("inv_teacaddy"));
}

TEST_F(SystemDialogsTest, AProfileListThatCannotBeWrittenSaysSoAndCanBeLeft) {
  LaunchAs("Ann");
  BlockWrites(platform().profiles().ListFile());
  Do({"btn_menu_profile", "dialog_profile_button_left"});
  CreateProfile("Bob");
  EXPECT_EQ(OpenNotice(), "str_dialog_common_profilenotsaved");
  // Deleting Ann would also have to write the list, so it is refused with the same notice. Both
  // attempts must leave the list at Ann alone.
  Do({"dialog_common_button_center", "dialog_profile_button_right", "dialog_common_button_left"});
  EXPECT_EQ(OpenNotice(), "str_dialog_common_profilenotsaved");
  Do({"dialog_common_button_center", "dialog_profile_button_center"});
  EXPECT_THAT(platform().profiles().List(), ElementsAre("Ann"));
  EXPECT_TRUE(CanReach("btn_menu_play"));
}

TEST_F(SystemDialogsTest, TheMissingSoundNoticeNeverCostsTheProfile) {
  options().info.device = platform::Device::Android;
  LaunchAs("Ann");
  SaveMode(GameMode::Hardcore);
  const auto launch_in_silence = [this] {
    Close();
    // The silent device has to be connected before the launch, which is when the program looks for
    // sound.
    platform().mixer().Connect(no_sound_device_);
    Launch();
    Settle();
    EXPECT_EQ(OpenNotice(), "str_dialog_common_noaudio");
  };
  launch_in_silence();
  launch_in_silence();  // closed with the notice open, and the defaults in memory
  // Dismissing the notice lets the profile be loaded. Had the close before saved the defaults from
  // memory, Ann's Hardcore would be gone now.
  Back();
  EXPECT_EQ(state().gamemode, GameMode::Hardcore);
}

TEST_F(SystemDialogsTest, TheProfileCheckWaitsForTheForcedFullScreenNotice) {
  platform().display().ForceFullscreen();
  Launch();
  Settle();
  // Both windows are due at this launch. The one for the name must hold back until the notice
  // about the screen has been answered.
  EXPECT_FALSE(IsOpen("addprofile"));
  Do({"dialog_togglescreen_button_center"});
  EXPECT_TRUE(CanReach("dialog_addprofile_button_center"));
}

TEST_F(SystemDialogsTest, OptionsAndDifficultySurviveARelaunch) {
  LaunchAs("Ann");
  Do({"btn_menu_options", "dialog_options_cursor_check", "dialog_options_perfmode_check"});
  // Both drags go well beyond the ends of their sliders, so the values stop at the limits: 1 for
  // the music and 0.5 for the gamma.
  Drag("dialog_options_mus_scroll_slider", Vec2{400, 30});
  Drag("dialog_options_gamma_scroll_slider", Vec2{-200, 0});
  Do({"dialog_options_button_gamemode", "dialog_gamemode_custom_check", "dialog_gamemode_custom_tasks_check"});
  Click(obj("dialog_gamemode_custom_hint_scroll").ScreenPos() + Vec2{23, 0});
  Do({"dialog_gamemode_custom_button_center", "dialog_gamemode_button_left"});
  EXPECT_EQ(obj("txt_dialog_options_button_gamemode_mode").shown_text(), "Custom");
  // Hardcore is ticked but left with the right-hand button, which takes nothing over. The relaunch
  // must therefore still find Custom, with the tasks off and the hint value from the press on its
  // slider.
  Do({"dialog_options_button_gamemode", "dialog_gamemode_hardcore_check", "dialog_gamemode_button_right"});
  Do({"dialog_options_button_center"});

  Relaunch();
  EXPECT_EQ(state().gamemode, GameMode::Custom);
  EXPECT_FALSE(state().gamemode_custom.tasks);
  EXPECT_DOUBLE_EQ(state().gamemode_custom.hint_value, 22.5);
  EXPECT_EQ(platform().mixer().volume(Channel::Soundtrack), 1);
  EXPECT_EQ(platform().display().gamma(), 0.5);
  EXPECT_TRUE(platform().display().system_cursor());
  EXPECT_EQ(platform().display().performance_mode(), platform::PerformanceMode::Reduced);
}

TEST_F(SystemDialogsTest, AVolumeSampleAlwaysEnds) {
  Jump("fixture");
  Do({"obj_int_button_menu"});
  const auto samples = [this] {
    std::vector<Channel> channels;
    // Collects the channels of the samples that are sounding now, so a test sees both how many
    // there are and which one.
    for (const auto& loop : platform().mixer().loops()) {
      if (loop.path.find("ad_temp") != std::string::npos) channels.push_back(loop.channel);
    }
    return channels;
  };
  Click(obj("dialog_options_sfx_scroll").ScreenPos());
  // Pressing the second slider must silence the first one's sample; only the voice may be heard.
  Click(obj("dialog_options_voc_scroll").ScreenPos());
  EXPECT_THAT(samples(), ElementsAre(Channel::Voice));
  Wait(2.1);
  EXPECT_THAT(samples(), IsEmpty()) << "although the level is paused";
  Drag("dialog_options_env_scroll_slider", Vec2{50, 0});
  EXPECT_THAT(samples(), IsEmpty());
}

TEST_F(SystemDialogsTest, ARefusedScreenModeIsExplained) {
  LaunchAs("Ann");
  Do({"btn_menu_options", "dialog_options_widescreen_check"});
  EXPECT_EQ(obj("txt_dialog_togglescreen").text(), "str_dialog_widescreen");
  Do({"dialog_togglescreen_button_center"});
  // The mode was refused, so the box must not stay ticked, and closing the explanation must lead
  // back to the options.
  EXPECT_EQ(obj("spr_dialog_options_widescreen_check_light").alp(), 0);
  EXPECT_TRUE(CanReach("dialog_options_button_center"));
}

TEST_F(SystemDialogsTest, TheOptionsHoldTheGameUntilTheLastWindowCloses) {
  options().info.device = platform::Device::Android;
  Jump("fixture");
  level().ui().ButtonHintReload(1);
  Do({"obj_int_button_menu", "dialog_options_button_gamemode"});
  // The difficulty window lies over the options and must keep their buttons from being pressed.
  // The back key then closes this upper window only.
  EXPECT_FALSE(CanReach("dialog_options_button_right"));
  Back();
  const double charge = level().ui().ButtonHintGetTime();
  Wait(5);
  EXPECT_TRUE(platform().loader().IsLevelPaused());
  // Five seconds pass with the options still open. The hint's charge must be the same as before,
  // as the level is paused until the last window has gone.
  EXPECT_EQ(level().ui().ButtonHintGetTime(), charge);
  EXPECT_FALSE(CanReach("dialog_options_fullscreen_check"));
  Back();
  // The credits are reached from the bench, a close-up in the porch. The close-up has to be left
  // on the way, and the save must name the porch, neither the bench nor the credits.
  Do({"gzz_porch_bench", "obj_int_button_menu", "dialog_options_button_credits"});
  EXPECT_EQ(level().room().shown(), "rm_credits");
  EXPECT_FALSE(level().navigation().IsInSubRoom());
  EXPECT_EQ(state().current_slot().common.currentroom, "rm_porch");
}

TEST_F(SystemDialogsTest, TheOptionsCanBeLeftWhenALockIsRaisedBehindThem) {
  Jump("fixture");
  Do({"obj_int_button_menu"});
  // Moves to the bench from code while the options are open, which raises a lock behind them.
  // Their own button must still work, and the lock must be gone afterwards, so that the drawer can
  // be reached.
  level().navigation().GotoSubRoom("zz_bench");
  Do({"dialog_options_button_right"});
  EXPECT_TRUE(CanReach("gzz_bench_drawer"));
}

TEST_F(SystemDialogsTest, AFinishedStoryStartsAgainAndStaysWon) {
  LaunchAs("Ann");
  // Writes a won story into the state instead of playing it: the player stands in the attic and
  // has the latchkey.
  state().progress[ProgressType::Std] = {.common = {.gamewin = true, .chapter = "level1", .currentroom = "rm_attic"},
                                         .flags = {{"get_latchkey", {.done = true}}}};
  Do({"btn_menu_play"});
  EXPECT_TRUE(CanReach("dialog_playchoice_ext_button_play"));
  // The bonus chapter is open because the story is won, but it hasn't been started, so there is
  // nothing to reset.
  EXPECT_FALSE(CanReach("dialog_playchoice_ext_button_reset"));
  Do({"dialog_playchoice_std_button_play"});
  EXPECT_EQ(OpenNotice(), "str_dialog_common_finishstd");
  Do({"dialog_common_button_left", "dialog_gamemode_button_center"});
  // The new start must drop the old place and the latchkey, yet keep the win, or the bonus chapter
  // would be closed again.
  EXPECT_EQ(level().room().shown(), "rm_porch");
  EXPECT_THAT(level().ui().InventoryItems(), IsEmpty());
  EXPECT_TRUE(state().current_slot().common.gamewin);
}

TEST_F(SystemDialogsTest, ADeclinedResetOfTheBonusChapterDoesNotStartItForAnotherProfile) {
  LaunchAs("Ann");
  state().progress[ProgressType::Std].common.gamewin = true;
  state().progress[ProgressType::Ext].common.gamestart = true;
  // Asks for the reset, declines it and leaves the choice. The wish for the bonus chapter must be
  // forgotten with that; if it lingered, Bob's first game would open there and not in the story.
  Do({"btn_menu_play", "dialog_playchoice_ext_button_reset", "dialog_common_button_right",
      "dialog_playchoice_button_center"});
  AddProfile("Bob");
  Do({"btn_menu_play", "dialog_gamemode_button_center"});
  EXPECT_EQ(level().chapter().current(), ProgressType::Std);
}

TEST_F(SystemDialogsTest, TheBackKeyDismissesNeitherTheFirstNameNorTheConsent) {
  options().info.device = platform::Device::Android;
  Launch();
  Settle();
  Back();
  // Works only if the name window is still there after the back key, as this method doesn't open
  // it.
  CreateProfile("Ann");

  bool accepted = false;
  // The consent window must outlast the back key too: the press on accept has to run the callback
  // and store the consent with the phone.
  level().dialogs().ShowConsent([&accepted] { accepted = true; });
  Back();
  Do({"dialog_gdpr_accept"});
  EXPECT_TRUE(accepted && platform().phone().consent());

  level().dialogs().ShowNotice("personaldata");
  Do({"dialog_common_button_left"});
  EXPECT_EQ(obj("txt_dialog_common").text(), platform().phone().PersonalData());
  EXPECT_TRUE(CanReach("dialog_common_button_center")) << "one notice has followed another in the same window";
}

TEST_F(SystemDialogsTest, DeletingThePersonalDataTakesTheConsentBack) {
  options().info.device = platform::Device::Ios;
  LaunchAs("Ann");
  platform().phone().SetConsent(true);
  level().dialogs().ShowNotice("personaldata");
  Click("dialog_common_button_right");
  // Deleting replaces the menu by the intro, so the test waits for that room by name.
  WaitUntil("the intro", [this] { return level().room().shown() == "rm_intro"; });
  EXPECT_FALSE(platform().phone().consent());
}

TEST_F(SystemDialogsTest, LeavingTheMysteryRoomOpensTheExtrasOnce) {
  LaunchAs("Ann");
  // The flag must lead the relaunch to the extras and be cleared in the save as well. If it were
  // cleared in memory only, loading the profile again would bring it back.
  state().is_scr = true;
  Relaunch();
  EXPECT_EQ(level().room().shown(), "rm_extra");
  Goto("rm_menu");  // whose profile check loads the save again
  EXPECT_FALSE(state().is_scr);
}

TEST_F(SystemDialogsTest, AnAndroidStartWaitsForItsData) {
  options().info.device = platform::Device::Android;
  platform().phone().SetExpansionState(platform::ExpansionState::Download);
  Launch();
  // While the data is still being fetched there must be no level at all, just the loading picture.
  EXPECT_EQ(app().level(), nullptr);
  EXPECT_TRUE(CanReach("spr_common_loading"));
  // Once the data is ready the start goes on by itself, with no second launch, up to the request
  // for a name.
  platform().phone().SetExpansionState(platform::ExpansionState::Ready);
  CreateProfile("Ann");
  Do({"btn_menu_quit", "dialog_common_button_left"});
  EXPECT_TRUE(platform().os().quit_requested());
}

}  // namespace
