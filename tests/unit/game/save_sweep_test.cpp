#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "levels/levels.h"
#include "platform/fields.h"
#include "platform/random.h"
#include "platform/stored_file.h"
#include "playtest/new_game.h"
#include "shared/chapter_loader.h"
#include "shared/save_reader.h"
#include "support/game_test.h"

// Late saves, as players have them, damaged at each key path in five ways. Whatever the damage, either all the
// progress comes back as it was, or the damaged file is kept and the player is told; and the chapter can still be
// finished.
namespace {

namespace fs = std::filesystem;
using platform::Integrity, platform::StoredFile, platform::Value;
using Path = std::vector<std::string>;

// The walkthroughs, played from the first launch. Each save is taken well into its story.
constexpr std::string_view STORY_SO_FAR =
    "new\n"
    "include tests/walkthroughs/level1/chapter.play\n"
    "include tests/walkthroughs/level2/chapter.play\n"
    "include tests/walkthroughs/level3/forecourt.play\n"
    "include tests/walkthroughs/level3/yard.play\n"
    "include tests/walkthroughs/level3/second_floor.play\n";
constexpr std::string_view STORY_TO_ITS_END =
    "include tests/walkthroughs/level3/samples_storage.play\n"
    "include tests/walkthroughs/level3/basement.play\n"
    "include tests/walkthroughs/level3/finale.play\n"
    "click menu_but_extra\nclick btn_extra_bonus_chapter\nclick spr_extra_play_now\n";
constexpr std::string_view BONUS_SO_FAR =
    "include tests/walkthroughs/levelext/study.play\n"
    "include tests/walkthroughs/levelext/hill.play\n"
    "include tests/walkthroughs/levelext/yard.play\n"
    "include tests/walkthroughs/levelext/entrance_hall.play\n"
    "include tests/walkthroughs/levelext/planetarium.play\n";
constexpr std::string_view BONUS_TO_ITS_END =
    "include tests/walkthroughs/levelext/chapter.play\n"
    "click obj_credits_btn_quit\nclick dialog_common_button_center\n"
    "click menu_but_extra\nclick btn_extra_secretroom\n";
constexpr std::string_view WIN_THE_CARD_ON_SHOW =
    "click obj_mysteryroom_button_play\nsettle\nsolve\nclick obj_mysteryroom_button_arrow_right\n";

struct LateSave {
  const char* name;
  ProgressType story;
  std::string script;
};

void PrintTo(const LateSave& save, std::ostream* out) { *out << save.name; }

std::string Repeated(std::string_view text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

const LateSave LATE_SAVES[] = {
    {"story", ProgressType::Std, std::string(STORY_SO_FAR)},
    {"bonus", ProgressType::Ext, Join(STORY_SO_FAR, STORY_TO_ITS_END, BONUS_SO_FAR)},
    {"mysteryroom", ProgressType::Scr,
     Join(STORY_SO_FAR, STORY_TO_ITS_END, BONUS_TO_ITS_END, "click obj_mysteryroom_button_mg\n",
          Repeated(WIN_THE_CARD_ON_SHOW, 6), "click obj_mysteryroom_button_ho\n", Repeated(WIN_THE_CARD_ON_SHOW, 7),
          "settle\n")},
};

enum class Damage { Dropped, Null, WrongType, Renamed, Byte };
constexpr std::array DAMAGES{Damage::Dropped, Damage::Null, Damage::WrongType, Damage::Renamed, Damage::Byte};
constexpr auto EnumNames(Damage) { return std::array{"dropped", "null", "wrong type", "renamed", "a byte changed"}; }

// What the game makes of a save at the profile check.
enum class Outcome {
  Equal,   // read whole, with everything as it was
  Told,    // unreadable or mended: the file is kept before it is replaced, and a notice names the profile
  Silent,  // read whole, and yet not as it was
};
constexpr auto EnumNames(Outcome) { return std::array{"equal", "told", "read as they stand"}; }

std::string Dotted(const Path& path) {
  std::string dotted;
  for (const std::string& step : path) dotted += (dotted.empty() ? "" : ".") + step;
  return dotted;
}

// A value of the save, and where it lies in the file's text.
struct Spot {
  Path path;
  bool keyed = false;  // a record's entry, rather than a list's
  size_t begin = 0;    // of the key, or else of the value
  size_t value = 0;
  size_t end = 0;  // just after the value
};

// Walks the compact JSON of the stores, and notes every value below the data in the order of the text, which is the
// order of the values' own records and lists.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  std::vector<Spot> Spots() {
    constexpr std::string_view DATA = "{\"data\":";
    if (!text_.starts_with(DATA)) throw std::runtime_error("not a save");
    Skip(DATA.size(), {});
    return std::move(spots_);
  }

 private:
  // Gives the end of the value that starts at `at`.
  size_t Skip(size_t at, const Path& path) {
    const char open = text_.at(at);
    if (open == '"') {
      for (++at; text_.at(at) != '"'; ++at) at += text_[at] == '\\' ? 1 : 0;
      return at + 1;
    }
    if (open != '{' && open != '[') return text_.find_first_of(",]}", at);
    const char close = open == '{' ? '}' : ']';
    ++at;
    for (int index = 0; text_.at(at) != close; ++index) {
      Spot spot{.path = path, .keyed = open == '{', .begin = at};
      if (spot.keyed) {
        const size_t key_end = Skip(at, {});
        spot.path.emplace_back(text_.substr(at + 1, key_end - at - 2));
        at = key_end + 1;  // and the colon
      } else {
        spot.path.push_back(Join(index));
      }
      spot.value = at;
      const size_t added = spots_.size();
      spots_.push_back(spot);
      at = spots_[added].end = Skip(at, spot.path);
      if (text_.at(at) == ',') ++at;
    }
    return at + 1;
  }

  std::string_view text_;
  std::vector<Spot> spots_;
};

// The damage in the file's text, as the disk or a hand would make it.
std::string Damaged(std::string text, const Spot& spot, Damage damage, platform::Random& random) {
  switch (damage) {
    case Damage::Dropped: {
      const bool last = text[spot.end] != ',';
      const bool only = last && (text[spot.begin - 1] == '{' || text[spot.begin - 1] == '[');
      if (only) return text.erase(spot.begin, spot.end - spot.begin);
      return last ? text.erase(spot.begin - 1, spot.end - spot.begin + 1)
                  : text.erase(spot.begin, spot.end - spot.begin + 1);
    }
    case Damage::Null:
      return text.replace(spot.value, spot.end - spot.value, "null");
    case Damage::WrongType:
      return text.replace(spot.value, spot.end - spot.value, text[spot.value] == '"' ? "7" : "\"x\"");
    case Damage::Renamed:  // a letter more at the key's end
      return text.insert(spot.value - 2, "x");
    case Damage::Byte: {
      const size_t at = spot.begin + static_cast<size_t>(random.Int(0, static_cast<int>(spot.end - spot.begin) - 1));
      text[at] = static_cast<char>((static_cast<unsigned char>(text[at]) + random.Int(1, 255)) % 256);
      return text;
    }
  }
  return text;
}

// The same damage done to the value that the text reads as, which is quicker to sweep; undone when it goes.
class ValueDamage {
 public:
  ValueDamage(Value& root, const Spot& spot, Damage damage) : damage_(damage), key_(spot.path.back()) {
    parent_ = &root;
    for (size_t i = 0; i + 1 < spot.path.size(); ++i) parent_ = &Child(*parent_, spot.path[i]);
    auto* record = std::get_if<Value::Record>(&parent_->data);
    if (damage_ == Damage::Dropped && !record) {
      auto& list = std::get<Value::List>(parent_->data);
      kept_ = std::move(list[Index()]);
      list.erase(list.begin() + Index());
    } else if (damage_ == Damage::Dropped || damage_ == Damage::Renamed) {
      node_ = record->extract(key_);
      if (damage_ == Damage::Renamed) {
        node_.key() += "x";
        record->insert(std::move(node_));
      }
    } else {
      Value& child = Child(*parent_, key_);
      kept_ = std::move(child);
      child = damage_ == Damage::Null ? Value{} : kept_.As<std::string>() ? Value{7.0} : Value{std::string("x")};
    }
  }
  ~ValueDamage() {
    auto* record = std::get_if<Value::Record>(&parent_->data);
    if (damage_ == Damage::Dropped && !record) {
      auto& list = std::get<Value::List>(parent_->data);
      list.insert(list.begin() + Index(), std::move(kept_));
    } else if (damage_ == Damage::Dropped || damage_ == Damage::Renamed) {
      if (damage_ == Damage::Renamed) {
        node_ = record->extract(key_ + "x");
        node_.key() = key_;
      }
      record->insert(std::move(node_));
    } else {
      Child(*parent_, key_) = std::move(kept_);
    }
  }
  ValueDamage(const ValueDamage&) = delete;
  ValueDamage& operator=(const ValueDamage&) = delete;

 private:
  static Value& Child(Value& parent, const std::string& step) {
    if (auto* record = std::get_if<Value::Record>(&parent.data)) return record->find(step)->second;
    return std::get<Value::List>(parent.data)[std::stoul(step)];
  }
  std::ptrdiff_t Index() const { return std::stol(key_); }

  Damage damage_;
  std::string key_;
  Value* parent_ = nullptr;
  Value kept_;
  Value::Record::node_type node_;
};

// Where a path lies in the layout of the saved state. A map's keys and a list's places become "*", so that all the
// flags' records, say, share one shape; a location's own record is opaque.
struct Shape {
  std::string pattern;
  bool field = false;     // the last step names a field of a record of fixed fields, which is no opaque value
  bool optional = false;  // which a whole save may leave out
};

template <class T>
void FollowShape(std::span<const std::string> steps, Shape& shape) {
  if (steps.empty()) return;
  if constexpr (requires(T to) { to.has_value(); }) {
    FollowShape<typename T::value_type>(steps, shape);
  } else if constexpr (std::is_same_v<T, Value>) {
    shape = {shape.pattern + ".(own)"};
  } else if constexpr (requires { typename T::mapped_type; }) {
    shape = {shape.pattern + ".*"};
    FollowShape<typename T::mapped_type>(steps.subspan(1), shape);
  } else if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::string> && requires(T to) { to.begin(); }) {
    shape = {shape.pattern + ".*"};
    FollowShape<typename T::value_type>(steps.subspan(1), shape);
  } else if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::string>) {
    T probe{};
    bool found = false;
    auto visit = [&]<class Field>(const char* name, Field&) {
      if (found || steps.front() != name) return;
      found = true;
      constexpr bool OPTIONAL = requires(Field to) { to.has_value(); };
      shape = {.pattern = shape.pattern + "." + name, .field = !std::is_same_v<Field, Value>, .optional = OPTIONAL};
      FollowShape<Field>(steps.subspan(1), shape);
    };
    probe.Fields(visit);
  }
}

Shape ShapeOf(const Path& path) {
  Shape shape;
  FollowShape<ProfileState>(path, shape);
  shape.pattern.erase(0, 1);
  return shape;
}

// Without a sum, only the layout can tell damage: an entry of a map or a list, or a field that a whole save may leave
// out, can be lost unseen.
bool SilentWithoutSum(const Shape& shape, Damage damage) {
  return !shape.field || (shape.optional && (damage == Damage::Dropped || damage == Damage::Null));
}

struct Tally {
  std::map<std::pair<Damage, Outcome>, int> summed, unsummed;

  std::string Report() const {
    int cases = 0;
    for (const auto& [kind, count] : summed) cases += count;
    std::ostringstream report;
    report << cases << " cases:";
    for (const auto& [kind, count] : summed)
      report << " " << platform::NameOf(kind.first) << " " << count << " " << platform::NameOf(kind.second) << ";";
    report << "\n  the same without a sum:";
    for (const auto& [kind, count] : unsummed)
      report << " " << platform::NameOf(kind.first) << " " << count << " " << platform::NameOf(kind.second) << ";";
    return report.str();
  }
};

class LateSaves : public GameTest {
 protected:
  LateSaves() : GameTest(GameLevels()) { options().stories = GameStories(); }

  struct Played {
    std::string save;
    std::string list;
  };

  // Each save is played once a run, as that takes a while.
  const Played& Save(const LateSave& late) {
    static std::map<std::string, Played> played;
    Played& save = played[late.name];
    if (save.save.empty()) {
      Play(late.script);
      Close();
      save = {Read(data_dir() / "profile_1.json"), Read(data_dir() / "profiles.json")};
      fs::remove_all(data_dir());
    }
    return save;
  }

  static std::string Read(const fs::path& file) { return (std::ostringstream() << std::ifstream(file).rdbuf()).str(); }

  void SetUpSweep(const LateSave& late) {
    text_ = Save(late).save;
    const StoredFile file = platform::ReadStoredText(text_);
    ASSERT_EQ(file.integrity, Integrity::Intact);
    const auto reading = common::ReadSave(file.data, file.integrity, Reader());
    ASSERT_TRUE(reading && reading->whole) << "the late save itself reads whole";
    sound_ = reading->state;
    data_ = file.data;
    spots_ = Scanner(text_).Spots();
  }

  // The game's reading of saves, without a level.
  App& Reader() {
    if (!reader_) reader_ = std::make_unique<App>(platform(), GameLevels(), GameStories());
    return *reader_;
  }

  // What the profile check makes of a save: as it was, or told of.
  Outcome Evaluate(const Value& data, Integrity integrity) {
    const std::optional<common::SaveReading> reading = common::ReadSave(data, integrity, Reader());
    if (!reading || !reading->whole) return Outcome::Told;
    return reading->state == sound_ ? Outcome::Equal : Outcome::Silent;
  }
  Outcome Evaluate(std::string_view bytes) {
    const StoredFile file = platform::ReadStoredText(bytes);
    return file.status == StoredFile::Status::Read ? Evaluate(file.data, file.integrity) : Outcome::Told;
  }

  // A damage to the text is read from the text. One to a value's layout is done to the value that the text reads as,
  // which is quicker: the sum of a file tells whether its data changed, so with the sum kept it is read as damaged.
  Tally Sweep(const std::vector<const Spot*>& spots, platform::Random& random) {
    Tally tally;
    for (const Spot* spot : spots) {
      for (const Damage damage : DAMAGES) {
        if (damage == Damage::Renamed && !spot->keyed) continue;
        const std::string what = Join(platform::NameOf(damage), " ", Dotted(spot->path));
        if (damage == Damage::Byte) {
          const Outcome outcome = Evaluate(Damaged(text_, *spot, damage, random));
          ++tally.summed[{damage, outcome}];
          EXPECT_NE(outcome, Outcome::Silent) << what;
          continue;
        }
        const ValueDamage damaged(data_, *spot, damage);
        const Outcome outcome = Evaluate(data_, Integrity::Damaged);
        ++tally.summed[{damage, outcome}];
        EXPECT_NE(outcome, Outcome::Silent) << what;
        const Outcome unsummed = Evaluate(data_, Integrity::Unknown);
        ++tally.unsummed[{damage, unsummed}];
        if (unsummed == Outcome::Silent) {
          EXPECT_TRUE(SilentWithoutSum(ShapeOf(spot->path), damage)) << what;
        }
      }
    }
    EXPECT_EQ(data_, platform::ReadStoredText(text_).data) << "every damage has been undone";
    return tally;
  }

  std::string text_;
  ProfileState sound_;
  Value data_;
  std::vector<Spot> spots_;
  std::unique_ptr<App> reader_;
};

class SaveSweep : public LateSaves, public testing::WithParamInterface<LateSave> {};

// Each of the layout's key paths once, and every one of the top two levels. `make soak` takes other paths of each
// kind with other seeds; the sweep of the release build takes them all.
TEST_P(SaveSweep, EachKindOfKeyPathDamagedInFiveWaysIsReadAsItWasOrToldOf) {
  SetUpSweep(GetParam());
  platform::Random random(static_cast<uint64_t>(GTEST_FLAG_GET(random_seed)));
  std::map<std::string, std::vector<const Spot*>> kinds;
  std::vector<const Spot*> chosen;
  for (const Spot& spot : spots_) {
    const Shape shape = ShapeOf(spot.path);
    ASSERT_FALSE(shape.pattern.empty()) << Dotted(spot.path) << " is no part of the saved state";
    if (spot.path.size() <= 2) {
      chosen.push_back(&spot);
    } else {
      kinds[shape.pattern].push_back(&spot);
    }
  }
  for (const auto& [pattern, spots] : kinds) chosen.push_back(spots[random.Int(0, static_cast<int>(spots.size()) - 1)]);
  std::cout << GetParam().name << ": " << chosen.size() << " of " << spots_.size() << " key paths, "
            << Sweep(chosen, random).Report() << "\n";
}

INSTANTIATE_TEST_SUITE_P(Stories, SaveSweep, testing::ValuesIn(LATE_SAVES),
                         [](const auto& test) { return std::string(test.param.name); });

class DamagedLateSave : public LateSaves, public testing::WithParamInterface<LateSave> {
 protected:
  // Launches on the damaged file, and answers the profile check. Gives what the notice said, if one opened.
  std::string LaunchOn(const std::string& damaged) {
    reader_.reset();
    Close();  // and the platform goes, which has read the folder
    fs::remove_all(data_dir());
    fs::create_directories(data_dir());
    std::ofstream(data_dir() / "profiles.json") << Save(GetParam()).list;
    std::ofstream(data_dir() / "profile_1.json") << damaged;
    Launch();
    playtest::ReachMainMenu(*this);
    const Obj notice = obj("txt_dialog_common");
    if (!notice.Exists() || !notice.parent().Exists()) return "";
    const std::string said = Join(notice.text(), ": ", notice.shown_text());
    Click("dialog_common_button_center");
    Settle();
    return said;
  }

  void PlayToTheChaptersEnd() {
    Continue(GetParam().story);
    if (GetParam().story != ProgressType::Scr) return (void)Play("roam");
    // The mystery room has no hints to roam by; its end is every replay won, which its record of wins counts. The
    // carousels turn from wherever the save left them.
    for (const auto& [carousel, cards] :
         {std::pair{"obj_mysteryroom_button_mg", 13}, {"obj_mysteryroom_button_ho", 16}}) {
      Click(carousel);
      for (int card = 0; card < cards; ++card) Play(std::string(WIN_THE_CARD_ON_SHOW));
    }
    const std::vector<std::string>& won = read_state().achievements.win_secretroom_objects_name;
    for (const std::string& flag : level().chapter().progress_names()) {
      if (flag.starts_with("win_")) {
        EXPECT_EQ(std::ranges::count(won, flag.substr(4)), 1) << flag;
      }
    }
  }
};

// The damages of the report, and others that the seed picks, through the game: the profile check names the player
// and keeps the file, and the chapter can then be played to its end.
TEST_P(DamagedLateSave, IsToldOfAndKeptAndThenPlaysToTheChaptersEnd) {
  SetUpSweep(GetParam());
  const std::string story(platform::NameOf(GetParam().story));
  std::vector<std::pair<Path, Damage>> damages = {
      {{"progress"}, Damage::Renamed},
      {{"progress", story, "flags"}, Damage::WrongType},
      {{"progress", story, "common", "chapter"}, Damage::Dropped},
  };
  platform::Random random(static_cast<uint64_t>(GTEST_FLAG_GET(random_seed)));
  for (int more = 0; more < 2; ++more) {
    const Spot& spot = spots_[random.Int(0, static_cast<int>(spots_.size()) - 1)];
    damages.emplace_back(spot.path, DAMAGES[random.Int(spot.keyed ? 0 : 1, DAMAGES.size() - 1)]);
  }

  for (const auto& [path, damage] : damages) {
    const std::string what = Join(platform::NameOf(damage), " ", Dotted(path));
    SCOPED_TRACE(what);
    const auto spot = std::ranges::find(spots_, path, &Spot::path);
    ASSERT_NE(spot, spots_.end());
    const std::string damaged = Damaged(text_, *spot, damage, random);
    ASSERT_EQ(Evaluate(damaged), Outcome::Told);
    try {
      EXPECT_THAT(LaunchOn(damaged),
                  testing::MatchesRegex("str_dialog_common_corrupt(part)?: .*saved game of Player.*"));
      EXPECT_TRUE(Read(data_dir() / "profile_1.json.damaged-1") == damaged) << "the damaged file is kept as it was";
      const StoredFile replaced = platform::ReadStoredFile(data_dir() / "profile_1.json");
      EXPECT_EQ(replaced.integrity, Integrity::Intact);
      PlayToTheChaptersEnd();
    } catch (const playtest::PlayError& error) {
      ADD_FAILURE() << error.what();
    }
    Close();
  }
}

INSTANTIATE_TEST_SUITE_P(Stories, DamagedLateSave, testing::ValuesIn(LATE_SAVES),
                         [](const auto& test) { return std::string(test.param.name); });

constexpr int SWEEP_PARTS = 8;

class EveryKeyPathSweep : public LateSaves, public testing::WithParamInterface<std::tuple<LateSave, int>> {};

TEST_P(EveryKeyPathSweep, DamagedInFiveWaysIsReadAsItWasOrToldOf) {
  const auto& [late, part] = GetParam();
  SetUpSweep(late);
  platform::Random random(static_cast<uint64_t>(GTEST_FLAG_GET(random_seed)) * SWEEP_PARTS + part);
  std::vector<const Spot*> chosen;
  for (size_t i = part; i < spots_.size(); i += SWEEP_PARTS) chosen.push_back(&spots_[i]);
  std::cout << late.name << " " << part << ": " << chosen.size() << " of " << spots_.size() << " key paths, "
            << Sweep(chosen, random).Report() << "\n";
}

INSTANTIATE_TEST_SUITE_P(Stories, EveryKeyPathSweep,
                         testing::Combine(testing::ValuesIn(LATE_SAVES), testing::Range(0, SWEEP_PARTS)),
                         [](const auto& test) {
                           return Join(std::get<0>(test.param).name, "_", std::get<1>(test.param));
                         });

}  // namespace
