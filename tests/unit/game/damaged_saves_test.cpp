#include <fstream>
#include <sstream>

#include "levels/levels.h"
#include "platform/messages.h"
#include "platform/random.h"
#include "platform/stored_file.h"
#include "playtest/new_game.h"
#include "shared/chapter_loader.h"
#include "shared/room_switcher.h"
#include "support/game_test.h"

namespace {

namespace fs = std::filesystem;

constexpr int MUTATIONS_A_SAVE = 10;

std::string Read(const fs::path& file) { return (std::ostringstream() << std::ifstream(file).rdbuf()).str(); }

platform::Value Progress(const platform::Value& save) {
  const auto* fields = save.As<platform::Value::Record>();
  if (!fields || !fields->contains("progress")) return {};
  return fields->find("progress")->second;
}

template <class Range>
auto Pick(platform::Random& random, const Range& range) {
  return range[random.Int(0, static_cast<int>(std::size(range)) - 1)];
}

// Damages one spot, mostly in the story's own record or in that of the search or puzzle under way.
std::string Mutate(std::string save, const std::string& flag, platform::Random& random) {
  const std::string anchors[] = {"\"" + flag + "\"", "\"" + flag + "\"", "\"chapter\"", "\"currentroom\"", ""};
  const std::string anchor = Pick(random, anchors);
  const int last = static_cast<int>(save.size()) - 1;
  size_t at = anchor.empty() ? std::string::npos : save.find(anchor, random.Int(0, 1) * random.Int(0, last));
  at = at == std::string::npos ? random.Int(0, last) : std::min<size_t>(at + random.Int(0, 250), last);

  switch (random.Int(0, 9)) {
    case 0:
      return save.substr(0, at);
    case 1:
      save[at] = static_cast<char>(random.Int(0, 255));
      return save;
    case 2:  // a field goes missing
      at = save.find("\":", at);
      return at == std::string::npos ? save : save.insert(at, "_lost");
    case 3:  // a list, a board say, comes one element short, or an object one field
      at = save.find(',', at);
      return at == std::string::npos ? save : save.erase(at, save.find_first_of(",]}", at + 1) - at);
    default:
      break;
  }
  // The next number, switch or text gets another value, usually of its own type.
  do at = save.find_first_of(":[,", at + 1);
  while (at != std::string::npos && save.find_first_of("-0123456789tf\"", at + 1) != at + 1);
  if (at == std::string::npos) return save;
  const char first = save[++at];
  const std::vector<std::string> numbers{"-1", "0", "1", "2", "7", "40", "1000", "2000000000", "0.5", "1e300"};
  const std::vector<std::string> switches{"true", "false"};
  const std::vector<std::string> texts{"\"\"", "\"../x\"", "\"level2\"", "\"menu\"", "\"rm_credits\"", "\"zz_trunk\""};
  const std::vector<std::string> strangers{"null", "[]", "{}", "\"x\"", "3", "true", "1,1"};
  const auto& alike = first == '"' ? texts : first == 't' || first == 'f' ? switches : numbers;
  return save.replace(at, save.find_first_of(",]}", at) - at, Pick(random, random.Int(0, 4) ? alike : strangers));
}

// `make soak` runs this with many values of --gtest_random_seed.
class DamagedSaves : public GameTest, public testing::WithParamInterface<const char*> {
 protected:
  DamagedSaves() : GameTest(GameLevels()) { options().stories = GameStories(); }

  // Plays a little of one of the chapter's searches or puzzles, closes the game and gives the flag.
  std::string MakeRealSave() {
    Jump(GetParam());
    std::vector<std::string> games = level().chapter().room_names();
    std::erase_if(games, [](const std::string& location) { return location.starts_with("rm_"); });
    const std::string game = Pick(random_, games), flag = "win_" + GetObjectName(game);
    Play(Join("jump ", GetParam(), GetParam() == std::string("levelscr") ? "" : " " + flag, "\ndismiss\ngoto ", game,
              "\nmash 4"));
    Close();
    return flag;
  }

  bool IsStillOnDisk(const std::string& save) const {
    return std::ranges::any_of(fs::directory_iterator(data_dir()), [&](auto& file) { return Read(file) == save; });
  }

  platform::Random random_{static_cast<uint64_t>(GTEST_FLAG_GET(random_seed))};
};

TEST_P(DamagedSaves, TheGamePlaysOnOrKeepsTheFile) {
  const std::string flag = MakeRealSave();
  const fs::path file = data_dir() / "profile_1.json";
  const std::string sound = Read(file);
  ASSERT_THAT(sound, testing::HasSubstr(flag));

  options().fail_on_faults = false;  // a damaged save may well name objects that do not exist
  for (int round = 0; round < MUTATIONS_A_SAVE; ++round) {
    const std::string damaged = Mutate(sound, flag, random_);
    const size_t spot = std::ranges::mismatch(sound, damaged).in2 - damaged.begin();
    SCOPED_TRACE(flag + ": " + damaged.substr(spot - std::min<size_t>(spot, 80), 160));
    std::ofstream(file) << damaged;

    const auto errors =
        platform().bus().Subscribe<platform::ScriptError>([](auto& error) { ADD_FAILURE() << error.what; });
    try {
      const platform::StoredFile before = platform::ReadStoredFile(file);
      Launch();
      playtest::ReachMainMenu(*this);  // where the profile check tells of a damaged save
      const Obj notice = obj("txt_dialog_common");
      const bool told =
          notice.Exists() && notice.parent().Exists() && notice.text().starts_with("str_dialog_common_corrupt");
      // A save that was read may be written again at once, as the menu does with its one-time switches, but only
      // with its progress as it was; any other change keeps the damaged file, and says so.
      if (Read(file) != damaged) {
        if (IsStillOnDisk(damaged)) {
          EXPECT_TRUE(told) << "the file was replaced without a word";
        } else {
          EXPECT_EQ(before.status, platform::StoredFile::Status::Read);
          EXPECT_TRUE(Progress(before.data) == Progress(platform::ReadStoredFile(file).data)) << "its progress changed";
        }
      }
      if (told) Click("dialog_common_button_center");
      Continue();
      EXPECT_TRUE(level().chapter().current().has_value());
      Play("mash 2\ndismiss");
      platform().TakeFaults();
    } catch (const playtest::PlayError& error) {
      FAIL() << error.what();  // with the damaged spot, which a thrown error would not show
    }
    Close();
  }
}

INSTANTIATE_TEST_SUITE_P(Chapters, DamagedSaves, testing::Values("level1", "level2", "level3", "levelext", "levelscr"),
                         [](const auto& test) { return std::string(test.param); });

class DamagedResumeRoom : public GameTest {
 protected:
  DamagedResumeRoom() : GameTest(GameLevels()) { options().stories = GameStories(); }
};

// A page of the menu's that a chapter can show, as the resume room of a story that has not ended: the page has to lead
// back into the chapter, which then plays to its end.
TEST_F(DamagedResumeRoom, AMenuPageBeforeTheStorysEndLeadsBackIntoTheChapter) {
  Jump("level2");
  Close();
  const fs::path file = data_dir() / "profile_1.json";
  std::string save = Read(file);
  const size_t room = save.find("\"currentroom\":\"", save.find("\"std\":{\"common\":"));
  ASSERT_NE(room, std::string::npos);
  const size_t value = room + std::string_view("\"currentroom\":\"").size();
  save.replace(value, save.find('"', value) - value, "rm_credits");
  std::ofstream(file) << save;

  Launch();
  playtest::ReachMainMenu(*this);
  EXPECT_EQ(obj("txt_dialog_common").text(), "str_dialog_common_corruptpart");
  Click("dialog_common_button_center");
  Continue();
  ASSERT_EQ(level().room().shown(), "rm_credits");
  Click("obj_credits_btn_quit");
  Settle();
  EXPECT_THAT(level().chapter().room_names(), testing::Contains(level().room().shown()));
  Play("roam");
  EXPECT_EQ(read_state().progress[ProgressType::Std].common.chapter, "level3");
}

}  // namespace
