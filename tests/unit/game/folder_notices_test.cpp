#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "fixtures/fixture_levels.h"
#include "platform/folder_lock.h"
#include "platform/os_services.h"
#include "platform/profile_store.h"
#include "shared/chapter_loader.h"
#include "shared/dialogs/add_profile_dialog.h"
#include "shared/dialogs/dialogs.h"
#include "shared/room_switcher.h"
#include "support/game_test.h"

namespace {

namespace fs = std::filesystem;

class FolderNoticesTest : public GameTest {
 protected:
  FolderNoticesTest() : GameTest(FixtureLevels()) {}

  void Do(std::initializer_list<std::string_view> objects) {
    for (const std::string_view object : objects) Click(object);
    Settle();
  }

  bool NoticeIsOpen() {
    const Obj window = obj("wnd_dialog_common");
    return window.Exists() && window.parent().Exists();
  }
  std::string Notice() { return NoticeIsOpen() ? obj("txt_dialog_common").shown_text() : ""; }

  std::map<fs::path, std::string> Files() const {
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(data_dir())) {
      std::ifstream file(entry.path(), std::ios::binary);
      files[entry.path()] = std::string(std::istreambuf_iterator<char>(file), {});
    }
    return files;
  }
};

using Answer = std::pair<const char*, std::function<void(FolderNoticesTest&)>>;

// The copy that comes second says so over an empty screen, ends at the answer, and leaves the other copy's files as
// they were, even when the player had changed the settings meanwhile. Once the other copy is gone the game opens.
TEST_F(FolderNoticesTest, ASecondCopyTellsThePlayerAndEndsWithoutStoringAnything) {
  Launch();
  Settle();
  Type("Ann");
  Do({"dialog_addprofile_button_center"});
  Close();

  for (const auto& [name, answer] :
       {Answer{"its button", [](FolderNoticesTest& test) { test.Click("dialog_common_button_center"); }},
        Answer{"none: the window is closed", [](FolderNoticesTest& test) { test.platform().os().Quit(); }}}) {
    SCOPED_TRACE(name);
    std::optional<platform::FolderLock> other(data_dir());
    const auto before = Files();
    Launch();
    Settle();
    EXPECT_EQ(Notice(), "The game is already open, and is using the folder\n" + data_dir().string() +
                            "\nPlease play on in that window. This one closes now, and has changed nothing.");
    EXPECT_EQ(level().room().shown(), "");
    answer(*this);
    Settle();
    EXPECT_TRUE(platform().os().quit_requested());
    Close();
    EXPECT_EQ(Files(), before);

    other.reset();
    Launch();
    Settle();
    EXPECT_EQ(level().room().shown(), "rm_menu");
    EXPECT_EQ(Notice(), "");
    EXPECT_EQ(platform().profiles().Current().name, "Ann");
    Close();
  }
}

// Told once, with the folder, before anything else; then the game is played for nobody without a word of a name or of
// a list that could not be changed, or it ends.
TEST_F(FolderNoticesTest, AFolderThatCannotBeMadeIsToldOfOnceAndThePlayerChooses) {
  std::ofstream(data_dir() / "file") << "not a folder";
  options().data_dir = data_dir() / "file" / "saves";
  const std::string told = "The game cannot keep your progress, as this folder could not be made or written to:\n" +
                           options().data_dir.string() + "\nYou can play on without saving, or quit.";
  for (const auto& [answer, plays_on] :
       {std::pair{"dialog_common_button_left", true}, std::pair{"dialog_common_button_right", false}}) {
    SCOPED_TRACE(answer);
    Launch();
    Settle();
    EXPECT_EQ(Notice(), told);
    Do({answer});
    EXPECT_FALSE(NoticeIsOpen());
    EXPECT_EQ(platform().os().quit_requested(), !plays_on);
    if (plays_on) {
      EXPECT_FALSE(level().dialogs().addprofile().IsOpen()) << "no name is asked for";
      Do({"btn_menu_profile", "dialog_profile_button_left"});
      Type("Ann");
      Do({"dialog_addprofile_button_center"});
      EXPECT_EQ(obj("txt_dialog_common").text(), "str_dialog_common_profilenotsaved");
      Do({"dialog_common_button_center", "dialog_profile_button_center"});
      EXPECT_FALSE(level().dialogs().addprofile().IsOpen()) << "the player is not held in it";
      Do({"btn_menu_play", "dialog_gamemode_casual_check", "dialog_gamemode_button_center"});
      EXPECT_TRUE(level().chapter().current());
      EXPECT_EQ(Notice(), "");
      EXPECT_EQ(obj("obj_common_storage_warning").alp(), 0) << "nor is it said again";
    }
    Close();
  }
}

// The device's back key answers the notices as their buttons do: over a folder in use it ends the game, and over a
// folder that cannot be made it plays on, after which it works as it does for a player with a profile.
TEST_F(FolderNoticesTest, OnAPhoneTheBackKeyAnswersTheNotices) {
  options().info.device = platform::Device::Android;
  std::optional<platform::FolderLock> other(std::in_place, data_dir());
  Launch();
  Settle();
  ASSERT_TRUE(NoticeIsOpen());
  Key("back");
  Settle();
  EXPECT_TRUE(platform().os().quit_requested());
  Close();
  other.reset();

  std::ofstream(data_dir() / "file") << "not a folder";
  options().data_dir = data_dir() / "file" / "saves";
  Launch();
  Settle();
  ASSERT_EQ(obj("txt_dialog_common").text(), "str_dialog_common_nofolder");
  Key("back");
  Settle();
  EXPECT_FALSE(NoticeIsOpen());
  EXPECT_FALSE(platform().os().quit_requested());
  Key("back");
  Settle();
  EXPECT_TRUE(NoticeIsOpen());
  EXPECT_EQ(obj("txt_dialog_common").text(), "str_dialog_common_quit");
  Close();
}

}  // namespace
