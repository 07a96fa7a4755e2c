#include <chrono>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "levels/levels.h"
#include "platform/fields.h"
#include "platform/message_bus.h"
#include "platform/messages.h"
#include "platform/profile_store.h"
#include "platform/random.h"
#include "platform/stored_file.h"
#include "playtest/new_game.h"
#include "shared/chapter_loader.h"
#include "shared/dialogs/dialogs.h"
#include "shared/dialogs/notice_dialog.h"
#include "shared/profiles.h"
#include "support/game_test.h"

// Late saves, as players have them, damaged at each key path in five ways. Whatever the damage, either all the
// progress comes back as it was, or the damaged file is kept and the player is told; and the chapter can still be
// finished.
//
// Every case goes through the game's own profile check, in a game that runs for the whole sweep. The game plays the
// same from the same state and input, so the cases fall into groups by the state that the check leaves, and playing one
// case of a group to the chapter's end stands for all of its cases. There are far too many groups for every run of the
// tests: these read a sample of each save's key paths that the seed draws, and play the chapter to its end after a few
// damages of each save, from a launch on the damaged file. `make soak-saves` reads every key path, plays one case of
// every group, and one of each damage on each kind of key path of each save (type and place in the state).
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
  Equal,       // read whole, with everything as it was
  Kept,        // mended: all but the damaged value comes back, the file is kept before it is replaced, and told of
  Unreadable,  // nothing to be read: the file is kept and told of, and the profile starts afresh
  Lost,        // more than the damaged value is gone, told of or not
  Silent,      // read whole, and yet not as it was, though all but the damaged value is kept
};
constexpr auto EnumNames(Outcome) {
  return std::array{"equal", "kept the rest and told", "unreadable and told", "lost more", "read as they stand"};
}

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

// The damage in the file's text, as the disk or a hand would make it. `changed` is given the place of a changed byte.
std::string Damaged(std::string text, const Spot& spot, Damage damage, platform::Random& random, size_t& changed) {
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
      changed = at;
      return text;
    }
  }
  return text;
}

// The file as the game wrote it before files had sums.
std::string WithoutSum(std::string text) {
  const size_t sum = text.rfind(",\"sum\":\"");
  if (sum == std::string::npos) throw std::runtime_error("no sum");
  return text.erase(sum, text.rfind('}') - sum);
}

// Whether `read` holds all of `sound` but at `path`, where a value may differ or be gone; a list may lose the element
// there. A record at the path's end may hold one entry more: the damaged key under another name.
bool KeepsAllBut(const Value& read, const Value& sound, std::span<const std::string> path) {
  if (path.empty()) return true;
  if (const auto* sound_list = sound.As<Value::List>()) {
    const auto* read_list = read.As<Value::List>();
    const size_t at = std::stoul(path.front());
    if (!read_list || at >= sound_list->size()) return false;
    if (read_list->size() + 1 == sound_list->size()) {
      Value::List without = *sound_list;
      without.erase(without.begin() + static_cast<std::ptrdiff_t>(at));
      return *read_list == without;
    }
    if (read_list->size() != sound_list->size()) return false;
    for (size_t i = 0; i < read_list->size(); ++i) {
      if (i == at ? !KeepsAllBut((*read_list)[i], (*sound_list)[i], path.subspan(1))
                  : (*read_list)[i] != (*sound_list)[i])
        return false;
    }
    return true;
  }
  const auto* sound_record = sound.As<Value::Record>();
  const auto* read_record = read.As<Value::Record>();
  if (!sound_record || !read_record) return false;
  int strangers = 0;
  for (const auto& [key, value] : *read_record) {
    if (key != path.front() && !sound_record->contains(key)) ++strangers;
  }
  if (strangers > (path.size() == 1 ? 1 : 0)) return false;
  return std::ranges::all_of(*sound_record, [&](const auto& entry) {
    const auto found = read_record->find(entry.first);
    if (entry.first == path.front()) {
      return found == read_record->end() || KeepsAllBut(found->second, entry.second, path.subspan(1));
    }
    return found != read_record->end() && found->second == entry.second;
  });
}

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
// out, can be lost unseen, and any value or key that a changed byte leaves readable.
bool SilentWithoutSum(const Shape& shape, Damage damage) {
  return damage == Damage::Byte || !shape.field ||
         (shape.optional && (damage == Damage::Dropped || damage == Damage::Null));
}

// What the game holds, as a digest of the text that it stores of it: two 64-bit hashes of different kinds.
struct Digest {
  size_t hash = 0;
  uint64_t fnv = 0;
  auto operator<=>(const Digest&) const = default;
};

Digest DigestOf(const Value& state) {
  const std::string text = platform::StoredText(state);
  uint64_t fnv = 14695981039346656037ULL;
  for (const unsigned char byte : text) fnv = (fnv ^ byte) * 1099511628211ULL;
  return {std::hash<std::string>{}(text), fnv};
}

// The first case that left the game in a state, which stands for every case that left it so.
struct Standing {
  std::string what;
  std::string bytes;  // the damaged file, when the state is to be played
  Path path;
  bool told = false;
  int cases = 0;
};

struct Tally {
  std::map<std::pair<Damage, Outcome>, int> summed, unsummed;
  std::map<Digest, Standing> states;  // every case, by the state that the profile check left
  std::map<std::string, int> unseen;  // of the files without a sum read as they stand: what was lost, by its shape

  static int Cases(const std::map<std::pair<Damage, Outcome>, int>& counts) {
    int cases = 0;
    for (const auto& [kind, count] : counts) cases += count;
    return cases;
  }
  static std::string Counts(const std::map<std::pair<Damage, Outcome>, int>& counts) {
    std::ostringstream report;
    report << Cases(counts) << " cases:";
    for (const auto& [kind, count] : counts)
      report << " " << platform::NameOf(kind.first) << " " << count << " " << platform::NameOf(kind.second) << ";";
    return report.str();
  }
  std::string Report() const {
    std::string report = Counts(summed) + "\n  the same without a sum, " + Counts(unsummed) + "\n  " +
                         Join(Cases(summed) + Cases(unsummed), " cases leave ", states.size(), " distinct states") +
                         "\n  lost unseen:";
    for (const auto& [shape, count] : unseen) report += Join(" ", shape, " ", count, ";");
    return report;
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

  fs::path SaveFile() const { return data_dir() / "profile_1.json"; }
  fs::path CopyFile(int number) const { return fs::path(SaveFile()) += Join(".damaged-", number); }

  // Launches on the late save, which the game has to read whole, and keeps what it made of it as the sound state.
  void SetUpSweep(const LateSave& late) {
    late_ = &late;
    text_ = Save(late).save;
    list_ = Save(late).list;
    ASSERT_EQ(platform::ReadStoredText(text_).integrity, Integrity::Intact);
    ASSERT_EQ(LaunchOn(text_), "") << "the late save itself reads whole";
    player_ = platform().profiles().Current().name;
    sound_ = read_state();
    sound_value_ = platform::ToValue(sound_);
    sound_digest_ = DigestOf(sound_value_);
    spots_ = Scanner(text_).Spots();
  }

  struct Case {
    std::string bytes;
    Path path;             // the value that the damage may cost
    bool in_text = false;  // a byte changed inside a key or a text, which leaves the quotes as they were
  };

  // A damage to the late save at one of its key paths. A changed byte may cost the deepest value whose text holds it.
  Case DamagedAt(const Spot& spot, Damage damage, platform::Random& random) const {
    size_t changed = 0;
    Case damaged{Damaged(text_, spot, damage, random, changed), spot.path};
    if (damage != Damage::Byte) return damaged;
    // The values below the spot follow it in the text, each just after the one that holds it.
    const Spot* deepest = &spot;
    for (const Spot* inner = &spot; inner != spots_.data() + spots_.size() && inner->begin < spot.end; ++inner) {
      if (inner->begin <= changed && changed < inner->end) deepest = inner;
    }
    damaged.path = deepest->path;
    const bool in_key = deepest->keyed && deepest->begin < changed && changed + 2 < deepest->value;
    const bool in_value = text_[deepest->value] == '"' && deepest->value < changed && changed + 1 < deepest->end;
    const auto plain = [](char byte) { return byte != '"' && byte != '\\'; };
    damaged.in_text =
        (in_key || in_value) && plain(text_[changed]) && plain(text_[changed - 1]) && plain(damaged.bytes[changed]);
    return damaged;
  }

  // Launches on the damaged file, and answers the profile check. Gives what the notice said, if one opened.
  std::string LaunchOn(const std::string& damaged) {
    StartOn(damaged);
    return Notice();
  }

  // Launches on the damaged file up to the main menu, where the profile check may have opened its notice.
  void StartOn(const std::string& damaged) {
    Close();  // and the platform goes, which has read the folder
    fs::remove_all(data_dir());
    fs::create_directories(data_dir());
    Place(data_dir() / "profiles.json", list_);
    Place(SaveFile(), damaged);
    WatchTheDisk();
    Launch();
    playtest::ReachMainMenu(*this);
  }

  // Writes the file as a hand would. The case stands on it, so a write that fails fails the test.
  static void Place(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    EXPECT_TRUE(out.good()) << "could not write " << file.string() << ": " << std::strerror(errno);
  }

  // From now on, in the platform that is made or is there, whatever the disk refuses the game is noted. A case whose
  // files did not reach the disk cannot be judged, and so fails with the disk's own words: a full disk, or a folder
  // that something outside the game removed while the sweep ran.
  void WatchTheDisk() {
    refusals_ = platform().bus().Subscribe<platform::StorageFailed>(
        [this](const platform::StorageFailed& failure) { refused_.push_back(failure.what); });
  }

  // What the notice that is open says, and its answer.
  std::string Notice() {
    const Obj notice = obj("txt_dialog_common");
    if (!notice.Exists() || !notice.parent().Exists()) return "";
    const std::string said = Join(notice.text(), ": ", notice.shown_text());
    Click("dialog_common_button_center");
    Settle();
    return said;
  }

  // The sweep runs in the game launched on the late save, with a second player to switch to: each switch back to the
  // damaged save's player has the game read it afresh.
  void SetUpSwitching() {
    other_ = player_ + " too";
    ASSERT_TRUE(platform().profiles().Add(other_, level().profiles().NewSave()));
    ASSERT_EQ(Evaluate(WithoutSum(text_), {}, "the late save without its sum"), Outcome::Equal);
  }

  // Puts the file in the player's place and switches to the player, and the game runs its profile check on it. Then
  // from what the game holds and shows: a save read whole has to be as it was, and any other is told of by the notice
  // that names the player and, answered, is not told again, its file kept once beside the new one byte for byte, and
  // the new one holds what the game holds.
  // `state` is given the digest of what the game holds.
  Outcome Evaluate(const std::string& bytes, const Path& path, const std::string& what, Digest* state = nullptr) {
    refused_.clear();
    if (++cases_ % launch_every_ == 0) {
      // The menu's start at launch reads the file before the profile check does.
      StartOn(bytes);
      EXPECT_TRUE(platform().profiles().Add(other_, level().profiles().NewSave())) << what;
    } else {
      EXPECT_TRUE(platform().profiles().Select(other_)) << what;
      platform().profiles().Flush();  // so that no write still due lands over the damaged file
      Place(SaveFile(), bytes);
      level().profiles().ProfileSet(player_);
    }
    const Outcome outcome = Judge(bytes, path, what, state);
    platform().FinishWrites();  // so that what the disk refuses in this case is told in this case
    EXPECT_THAT(refused_, testing::IsEmpty()) << what << ": the disk refused the game";
    return outcome;
  }

  // Of Evaluate, once the game has run its profile check.
  Outcome Judge(const std::string& bytes, const Path& path, const std::string& what, Digest* state) {
    common::NoticeDialog& notice = level().dialogs().notice();
    if (!notice.IsOpen()) {
      EXPECT_FALSE(fs::exists(CopyFile(1))) << what << ": a copy kept, and not told of";
      const ProfileState& held = read_state();
      if (held == sound_) {
        if (state) *state = sound_digest_;
        return Outcome::Equal;
      }
      const Value held_value = platform::ToValue(held);
      if (state) *state = DigestOf(held_value);
      return KeepsAllBut(held_value, sound_value_, path) ? Outcome::Silent : Outcome::Lost;
    }
    // Answered as a player would: its answer checks the profile again, which has to find the game's own file now.
    const std::string said = Notice();
    const bool part = said.starts_with("str_dialog_common_corruptpart:");
    EXPECT_TRUE(part || said.starts_with("str_dialog_common_corrupt:")) << what << ": " << said;
    EXPECT_THAT(said, testing::HasSubstr(Join("saved game of ", player_, " "))) << what;
    EXPECT_FALSE(notice.IsOpen()) << what << ": told again after the answer";
    EXPECT_TRUE(Read(CopyFile(1)) == bytes) << what << ": the damaged file is kept as it was";
    EXPECT_FALSE(fs::exists(CopyFile(2))) << what << ": kept twice";
    fs::remove(CopyFile(1));
    const ProfileState& held = read_state();
    const Value held_value = platform::ToValue(held);
    if (state) *state = DigestOf(held_value);
    if (++told_ % read_back_every_ == 0) {
      EXPECT_TRUE(platform().profiles().Flush()) << what;
      const StoredFile written = platform::ReadStoredFile(SaveFile());
      EXPECT_EQ(written.status, StoredFile::Status::Read) << what;
      EXPECT_EQ(written.integrity, Integrity::Intact) << what;
      EXPECT_TRUE(written.data == held_value) << what << ": the game wrote what it holds";
    }
    if (!part) {
      ProfileState fresh = common::NewProfileState();
      fresh.project = held.project;
      EXPECT_TRUE(held == fresh) << what << ": the player starts afresh";
      return Outcome::Unreadable;
    }
    return KeepsAllBut(held_value, sound_value_, path) ? Outcome::Kept : Outcome::Lost;
  }

  // A damage at a spot, read in the file with the sum that it had, as a file from before the sums, or both.
  struct Damaging {
    const Spot* spot;
    Damage damage;
    bool summed = true;
    bool unsummed = true;
  };

  // Each damage at each of the spots, with the sum and without.
  static std::vector<Damaging> EveryDamage(const std::vector<const Spot*>& spots) {
    std::vector<Damaging> damages;
    for (const Spot* spot : spots) {
      for (const Damage damage : DAMAGES) {
        if (damage != Damage::Renamed || spot->keyed) damages.push_back({spot, damage});
      }
    }
    return damages;
  }

  // Every damage is done to the file's text and read back by the game. With `keep_bytes`, each group's first case
  // keeps its file, to be played.
  Tally Sweep(const std::vector<Damaging>& damages, platform::Random& random, bool keep_bytes = false) {
    SetUpSwitching();
    Tally tally;
    // Each case is read by the game, and counted in the group of the state that it leaves.
    const auto read = [&](const std::string& bytes, const Path& path, const std::string& what) {
      Digest state;
      const Outcome outcome = Evaluate(bytes, path, what, &state);
      Standing& standing = tally.states[state];
      if (standing.cases++ == 0) {
        standing.what = what;
        standing.bytes = keep_bytes ? bytes : "";
        standing.path = path;
        standing.told = outcome != Outcome::Equal && outcome != Outcome::Silent;
      }
      return outcome;
    };
    for (const Damaging& damaging : damages) {
      const Damage damage = damaging.damage;
      const auto [damaged, path, in_text] = DamagedAt(*damaging.spot, damage, random);
      const std::string what = Join(platform::NameOf(damage), " ", Dotted(path));
      // Only a changed byte outside the texts can leave text that does not read at all: any other damage costs the
      // damaged value, or a character of a text, and not the whole file.
      const bool readable = damage != Damage::Byte || in_text;
      if (damaging.summed) {
        const Outcome outcome = read(damaged, path, what);
        ++tally.summed[{damage, outcome}];
        EXPECT_TRUE(outcome != Outcome::Silent && outcome != Outcome::Lost)
            << what << ": " << platform::NameOf(outcome);
        EXPECT_TRUE(!readable || outcome != Outcome::Unreadable) << what << ": the whole file is lost";
      }
      if (damaging.unsummed) {
        const Outcome unsummed = read(WithoutSum(damaged), path, what + ", without a sum");
        ++tally.unsummed[{damage, unsummed}];
        EXPECT_TRUE(unsummed != Outcome::Lost) << what << ", without a sum: " << platform::NameOf(unsummed);
        EXPECT_TRUE(!readable || unsummed != Outcome::Unreadable) << what << ", without a sum: the whole file is lost";
        if (unsummed == Outcome::Silent) {
          const Shape shape = ShapeOf(path);
          EXPECT_TRUE(SilentWithoutSum(shape, damage)) << what << ", without a sum";
          ++tally.unseen[Join(platform::NameOf(damage), " ", shape.pattern)];
        }
      }
    }
    return tally;
  }

  // Reading back the file that the game wrote takes about as long as the game's own reading. The whole sweep reads
  // back one of every few told cases: the game holds and writes its state in the same way whatever the damage.
  int read_back_every_ = 1;
  int told_ = 0;
  // A launch takes several times as long as a switch of profile, and so one case of every few is read from a launch.
  int launch_every_ = 8;
  int cases_ = 0;
  std::vector<std::string> refused_;  // what the disk refused the game, as WatchTheDisk notes it
  platform::Subscription refusals_;

  const LateSave* late_ = nullptr;
  std::string text_, list_, player_, other_;
  ProfileState sound_;
  Value sound_value_;
  Digest sound_digest_;
  std::vector<Spot> spots_;
};

constexpr auto PART_NAME = [](const auto& test) {
  return Join(std::get<0>(test.param).name, "_", std::get<1>(test.param));
};

class SaveSweep : public LateSaves, public testing::WithParamInterface<LateSave> {};

// Every one of the top two levels of each save, and each kind of the layout's deeper key paths in one of the saves:
// those of a story in the save of that story, the others in a save that the seed picks. Which path of a kind is read is
// the seed's choice as well. Each path takes one of the five damages, in the file with its sum or without, dealt out
// in turn in an order that the seed shuffles: every damage is read either way, on paths of every depth, in every
// run. The whole sweep of `make soak-saves` reads every path with all five, either way.
TEST_P(SaveSweep, EachKindOfKeyPathDamagedIsReadAsItWasOrToldOf) {
  const LateSave& late = GetParam();
  SetUpSweep(late);
  const auto seed = static_cast<uint64_t>(GTEST_FLAG_GET(random_seed));
  platform::Random random(seed);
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
  const auto save = static_cast<uint64_t>(std::ranges::find(LATE_SAVES, std::string_view(late.name), &LateSave::name) -
                                          std::begin(LATE_SAVES));
  for (const auto& [pattern, spots] : kinds) {
    const Spot* spot = spots[random.Int(0, static_cast<int>(spots.size()) - 1)];
    const auto story = std::ranges::find_if(LATE_SAVES, [&pattern](const LateSave& other) {
      return pattern.starts_with(Join("progress.", platform::NameOf(other.story), "."));
    });
    const bool taken = story != std::end(LATE_SAVES)
                           ? story->name == std::string_view(late.name)
                           : (DigestOf(Value{pattern}).fnv + seed) % std::size(LATE_SAVES) == save;
    if (taken) chosen.push_back(spot);
  }
  random.Shuffle(chosen);

  std::vector<Damaging> deck;
  for (const Damage damage : DAMAGES) {
    for (const bool summed : {true, false}) deck.push_back({nullptr, damage, summed, !summed});
  }
  random.Shuffle(deck);
  // A renamed key needs a record's entry: one that a list's element draws waits for the next entry.
  std::vector<Damaging> damages, waiting;
  size_t next = 0;
  for (const Spot* spot : chosen) {
    const auto fits = [spot](const Damaging& damaging) { return damaging.damage != Damage::Renamed || spot->keyed; };
    Damaging damaging{};
    if (const auto waited = std::ranges::find_if(waiting, fits); waited != waiting.end()) {
      damaging = *waited;
      waiting.erase(waited);
    } else {
      for (damaging = deck[next++ % deck.size()]; !fits(damaging); damaging = deck[next++ % deck.size()]) {
        waiting.push_back(damaging);
      }
    }
    damaging.spot = spot;
    damages.push_back(damaging);
  }
  const Tally tally = Sweep(damages, random);
  std::cout << late.name << ", seed " << seed << ": " << damages.size() << " chosen of " << spots_.size()
            << " key paths, " << tally.Report() << "\n";
}

INSTANTIATE_TEST_SUITE_P(Stories, SaveSweep, testing::ValuesIn(LATE_SAVES),
                         [](const auto& test) { return std::string(test.param.name); });

class PlayedThrough : public LateSaves {
 protected:
  // Each damage in the file with its sum, through the game from its launch to the chapter's end.
  void PlayThrough(const std::vector<std::pair<const Spot*, Damage>>& cases, platform::Random& random) {
    for (const auto& [spot, damage] : cases) {
      const Case damaged = DamagedAt(*spot, damage, random);
      SCOPED_TRACE(Join(platform::NameOf(damage), " ", Dotted(damaged.path)));
      ++played_[{damage, PlayCase(damaged.bytes, damaged.path, true)}];
    }
  }

  // Launches on the damaged file, which the profile check tells of or reads as it stands, and plays on from there to
  // the chapter's end. Gives what the launch made of the file.
  Outcome PlayCase(const std::string& damaged, const Path& path, bool told, const Digest* state = nullptr) {
    Outcome outcome = Outcome::Silent;
    refused_.clear();
    try {
      const std::string said = LaunchOn(damaged);
      if (state) {
        EXPECT_TRUE(DigestOf(platform::ToValue(read_state())) == *state)
            << "the launch holds what the profile check held";
      }
      if (told) {
        EXPECT_THAT(said, testing::MatchesRegex(
                              Join("str_dialog_common_corrupt(part)?: .*saved game of ", player_, " .*kept.*")));
        if (said.starts_with("str_dialog_common_corrupt:")) outcome = Outcome::Unreadable;
        if (said.starts_with("str_dialog_common_corruptpart:")) outcome = Outcome::Kept;
        EXPECT_TRUE(Read(CopyFile(1)) == damaged) << "the damaged file is kept as it was";
        const StoredFile replaced = platform::ReadStoredFile(SaveFile());
        EXPECT_EQ(replaced.status, StoredFile::Status::Read);
        EXPECT_EQ(replaced.integrity, Integrity::Intact);
        EXPECT_TRUE(replaced.data == platform::ToValue(read_state())) << "the game wrote what it holds";
        if (outcome == Outcome::Kept && !KeepsAllBut(replaced.data, sound_value_, path)) {
          ADD_FAILURE() << "the game lost more than the damaged value";
          outcome = Outcome::Lost;
        }
      } else {
        EXPECT_EQ(said, "") << "read as it stands, and yet told of";
        EXPECT_FALSE(fs::exists(CopyFile(1)));
        if (read_state() == sound_) outcome = Outcome::Equal;
      }
      EXPECT_THAT(LaunchAgain(), testing::Not(testing::HasSubstr("corrupt"))) << "the player is told once";
      PlayToTheChaptersEnd();
    } catch (const playtest::PlayError& error) {
      ADD_FAILURE() << error.what();
    }
    Close();
    EXPECT_THAT(refused_, testing::IsEmpty()) << "the disk refused the game";
    return outcome;
  }

  // Launches on what the last launch left, and gives what a notice said, if one opened.
  std::string LaunchAgain() {
    Close();
    WatchTheDisk();
    Launch();
    playtest::ReachMainMenu(*this);
    return Notice();
  }

  std::map<std::pair<Damage, Outcome>, int> played_;

  void PlayToTheChaptersEnd() {
    Continue(late_->story);
    if (late_->story != ProgressType::Scr) {
      // Roam stops at the credits and at any switch of the level as well: the chapter's last step tells its end.
      const std::string chapter = level().chapter().name();
      Play("roam");
      const StoryChapters stories = GameStories();
      const auto played = std::ranges::find(stories, chapter, &StoryChapter::level);
      ASSERT_NE(played, stories.end()) << chapter;
      const std::string& last = played->flags.back().name;
      const auto& flags = read_state().progress[late_->story].flags;
      EXPECT_TRUE(flags.contains(last) && flags.at(last).done) << chapter << " ends with " << last;
      return;
    }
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

class DamagedLateSave : public PlayedThrough, public testing::WithParamInterface<LateSave> {};

// The damages of the report, dealt out among the saves by the seed, and one more of each save that the seed picks,
// through the game: the profile check names the player and keeps the file, and the chapter can then be played to its
// end. A story of several chapters always loses the name of its chapter: only its flags can then tell which it is.
// `make soak` plays more with other seeds; `make soak-saves` plays one of every state that the sweep leaves.
TEST_P(DamagedLateSave, IsToldOfAndKeptAndThenPlaysToTheChaptersEnd) {
  SetUpSweep(GetParam());
  const std::string story(platform::NameOf(GetParam().story));
  const auto seed = static_cast<uint64_t>(GTEST_FLAG_GET(random_seed));
  const auto save = static_cast<uint64_t>(
      std::ranges::find(LATE_SAVES, std::string_view(GetParam().name), &LateSave::name) - std::begin(LATE_SAVES));
  const Path chapter{"progress", story, "common", "chapter"};
  const bool chapters = std::ranges::count(GameStories(), GetParam().story, &StoryChapter::type) > 1;
  std::vector<std::pair<const Spot*, Damage>> cases;
  uint64_t dealt = seed;
  for (const auto& [path, damage] : std::initializer_list<std::pair<Path, Damage>>{
           {{"progress"}, Damage::Renamed},
           {{"progress", story, "flags"}, Damage::WrongType},
           {chapter, Damage::Dropped},
           {{"secretunlock"}, Damage::Dropped},  // whose notice, at the menu's opening, took the place of the other
       }) {
    if (dealt++ % std::size(LATE_SAVES) != save && !(chapters && path == chapter)) continue;
    const auto spot = std::ranges::find(spots_, path, &Spot::path);
    ASSERT_NE(spot, spots_.end()) << Dotted(path);
    cases.emplace_back(&*spot, damage);
  }
  platform::Random random(seed * std::size(LATE_SAVES) + save);
  const Spot& spot = spots_[random.Int(0, static_cast<int>(spots_.size()) - 1)];
  const Damage damage = DAMAGES[random.Int(0, DAMAGES.size() - 1)];
  cases.emplace_back(&spot, damage == Damage::Renamed && !spot.keyed ? Damage::Byte : damage);
  PlayThrough(cases, random);
  std::cout << GetParam().name << ", seed " << seed << ":";
  for (const auto& [spot, damage] : cases)
    std::cout << " " << platform::NameOf(damage) << " " << Dotted(spot->path) << ";";
  std::cout << " " << Tally::Counts(played_) << " played through\n";
}

INSTANTIATE_TEST_SUITE_P(Stories, DamagedLateSave, testing::ValuesIn(LATE_SAVES),
                         [](const auto& test) { return std::string(test.param.name); });

// Where in the state a value lies, and of what type it is, in the words of the play-throughs' report.
std::string KindOf(const Spot& spot, std::string_view text) {
  const Path& path = spot.path;
  std::string area = path.front();  // a profile-wide record: the achievements, say
  if (path.size() == 1) {
    area = "top level";
  } else if (path.front() == "progress") {
    if (path.size() == 2) {
      area = "a story";
    } else if (path[2] != "flags") {
      area = "a story's " + path[2];
    } else if (path.size() <= 4) {
      area = path.size() == 3 ? "flags" : "a flag";
    } else {
      area = path[4] == "own" ? "a search or puzzle's own state" : "a flag's " + path[4];
    }
  }
  const char first = text.at(spot.value);
  const char* type = first == '{'                   ? "record"
                     : first == '['                 ? "list"
                     : first == '"'                 ? "text"
                     : first == 't' || first == 'f' ? "switch"
                                                    : "number";
  return area + ", " + type;
}

// One case of each damage on each kind of key path of each save, played through, for `make soak-saves`.
class EveryKindPlayedThrough : public PlayedThrough,
                               public testing::WithParamInterface<std::tuple<LateSave, Damage>> {};

TEST_P(EveryKindPlayedThrough, IsToldOfAndKeptAndThenPlaysToTheChaptersEnd) {
  const auto& [late, damage] = GetParam();
  SetUpSweep(late);
  platform::Random random(static_cast<uint64_t>(GTEST_FLAG_GET(random_seed)) * DAMAGES.size() +
                          static_cast<uint64_t>(damage));
  std::map<std::string, std::vector<const Spot*>> kinds;
  for (const Spot& spot : spots_) {
    if (spot.keyed || damage != Damage::Renamed) kinds[KindOf(spot, text_)].push_back(&spot);
  }
  std::vector<std::pair<const Spot*, Damage>> cases;
  for (const auto& [kind, spots] : kinds) {
    cases.emplace_back(spots[random.Int(0, static_cast<int>(spots.size()) - 1)], damage);
  }
  PlayThrough(cases, random);
  std::cout << late.name << ", " << platform::NameOf(damage) << ": " << kinds.size() << " kinds of key path, "
            << Tally::Counts(played_) << " played through\n";
}

INSTANTIATE_TEST_SUITE_P(Stories, EveryKindPlayedThrough,
                         testing::Combine(testing::ValuesIn(LATE_SAVES), testing::ValuesIn(DAMAGES)),
                         [](const auto& test) {
                           std::string name =
                               Join(std::get<0>(test.param).name, "_", platform::NameOf(std::get<1>(test.param)));
                           std::ranges::replace(name, ' ', '_');
                           return name;
                         });

constexpr int SWEEP_PARTS = 16;

// Every key path of a save damaged in five ways, in sixteen parts, and then one case of each state that this leaves
// played through to the chapter's end: hours, for `make soak-saves`. A state that two parts share is played in each.
class EveryStatePlayedThrough : public PlayedThrough, public testing::WithParamInterface<std::tuple<LateSave, int>> {
 protected:
  Tally SweepPart(bool keep_bytes) {
    const auto& [late, part] = GetParam();
    SetUpSweep(late);
    read_back_every_ = 8;
    platform::Random random(static_cast<uint64_t>(GTEST_FLAG_GET(random_seed)) * SWEEP_PARTS + part);
    std::vector<const Spot*> chosen;
    for (size_t i = part; i < spots_.size(); i += SWEEP_PARTS) chosen.push_back(&spots_[i]);
    Tally tally = Sweep(EveryDamage(chosen), random, keep_bytes);
    std::cout << late.name << " " << part << ": " << chosen.size() << " of " << spots_.size() << " key paths, "
              << tally.Report() << "\n";
    return tally;
  }
};

TEST_P(EveryStatePlayedThrough, IsToldOfOrReadWholeAndThenPlaysToTheChaptersEnd) {
  const Tally tally = SweepPart(true);
  const auto start = std::chrono::steady_clock::now();
  std::map<Outcome, int> played;
  for (const auto& [state, standing] : tally.states) {
    SCOPED_TRACE(Join(standing.what, ", for ", standing.cases, " cases"));
    ++played[PlayCase(standing.bytes, standing.path, standing.told, &state)];
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::cout << std::get<0>(GetParam()).name << " " << std::get<1>(GetParam()) << ": " << tally.states.size()
            << " distinct states played through:";
  for (const auto& [outcome, count] : played) std::cout << " " << count << " " << platform::NameOf(outcome) << ";";
  std::cout << " " << took.count() / static_cast<double>(tally.states.size()) << " s each\n";
}

INSTANTIATE_TEST_SUITE_P(Stories, EveryStatePlayedThrough,
                         testing::Combine(testing::ValuesIn(LATE_SAVES), testing::Range(0, SWEEP_PARTS)), PART_NAME);

}  // namespace
