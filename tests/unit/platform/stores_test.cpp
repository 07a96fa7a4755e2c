/*
 * Runs the profile and settings stores against real files in a temporary folder, damages, blocks
 * or replaces those files, and checks what the next run reads. State("x") serves both as the
 * content to save and as the value expected back. Save hands its text to a writer's thread, so a
 * test calls Flush, or ends the run with Restart or Stop, before it looks at the file itself. The
 * tests that kill a process stop the platform first, because a fork copies only the calling
 * thread, and let the child start its own run.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <set>

#include "platform/audio_mixer.h"
#include "platform/display.h"
#include "platform/fields.h"
#include "platform/folder_lock.h"
#include "platform/message_bus.h"
#include "platform/messages.h"
#include "platform/phone_bridge.h"
#include "platform/profile_store.h"
#include "platform/settings_store.h"
#include "platform/stored_file.h"
#include "unit/platform/services_test.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Status = CurrentProfile::Status;
using testing::ElementsAre;

// Zero for a file that is not there. A write goes to a new file, which takes the old one's place.
ino_t InodeOf(const fs::path& file) {
  // The word struct is needed because the function stat has the same name as the type.
  struct stat status {};
  return stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
}

// The name of a profile usually goes in as the room, so a loaded state tells whose save it came
// from. The share puts a number in the text for tests to tamper with, as "0.1" to "0.3".
Value State(std::string text) { return {Value::Record{{"room", {std::move(text)}}, {"share", {0.1}}}}; }

// The name labels a failure through SCOPED_TRACE, and the content is the whole file, byte for
// byte.
struct Damage {
  const char* name;
  std::string content;
};

// None of these can be read as a save, so Load gives nothing for each. The garbled one passes its
// length of 5, as its second byte is a null that would otherwise end the string. The newer one is
// well formed but has format 2, and the very deep one nests 100000 lists.
std::vector<Damage> Damages() {
  return {
      {"empty", ""},
      {"truncated", R"({"format":1,"data":{"room":"rm_h)"},
      {"garbled", std::string("\x89\0\xff{}", 5)},
      {"not a record", "[1, 2]"},
      {"no data", R"({"format":1})"},
      {"format of the wrong type", R"({"format":"1","data":{}})"},
      {"newer", R"({"format":2,"data":{}})"},
      {"number out of range", R"({"format":1,"data":1e999})"},
      {"very deep", R"({"format":1,"data":)" + std::string(100000, '[') + std::string(100000, ']') + "}"},
  };
}

// While it lives, a file cannot grow beyond a few bytes. The signal for that either kills or is ignored.
class FullDisk {
 public:
  // The handler is put in place before the limit, so no write can meet the limit under the old
  // handler. The limit holds for the whole process and therefore for the writer's thread too. With
  // SIG_IGN a write beyond 20 bytes fails with an error instead of a signal.
  explicit FullDisk(void (*on_signal)(int)) : handler_(std::signal(SIGXFSZ, on_signal)) {
    getrlimit(RLIMIT_FSIZE, &limit_);
    // Only the soft limit is lowered. A process without privileges may raise that again up to the
    // hard limit, but could never raise a lowered hard limit.
    const rlimit tiny{20, limit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  // The limit goes first and the handler second. The other way round, a write in between could
  // meet the default action of SIGXFSZ, which ends the process.
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &limit_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  // The handler that was there before, to be put back.
  void (*handler_)(int);
  rlimit limit_{};
};

// Most tests here follow one pattern: store something, meddle with the file, call Restart, and
// check what the new run makes of it.
class Stores : public ServicesTest {
 protected:
  // Asks for the platform at every call, so it follows a Restart. A reference kept across one
  // would point into the run that has ended.
  ProfileStore& store() { return platform().profiles(); }

  // Leaves the profile chosen and its file on the disk, so of several added in a row the last is
  // the current one. A failed ASSERT leaves only this helper, not the test that called it.
  void AddWithSave(const std::string& name) {
    ASSERT_TRUE(store().Add(name, State(name)) && store().Select(name) && store().Flush());
  }
  // Gives loops a fresh folder with Ann alone, chosen and written. Only the data folder is
  // emptied: the settings, and files that a test put beside the folders, stay.
  void StartOver() {
    Stop();  // whose writer may still be busy in the folder
    fs::remove_all(Path("data"));
    Restart();
    AddWithSave("Ann");
  }
};

TEST_F(Stores, ProfilesKeepTheirOrderChoiceAndSavesAcrossRuns) {
  EXPECT_EQ(store().Current().status, Status::NoProfiles);
  EXPECT_FALSE(store().Save(State("nobody")));
  // The order is not alphabetical, so the list below shows that profiles stay in the order in
  // which they were added.
  for (const char* name : {"Cy", "Ann", "Bo"}) AddWithSave(name);
  // A name in use, an empty name and unknown names are refused. All four calls run, since the
  // chain goes on for as long as each gives false.
  EXPECT_FALSE(store().Add("Ann", State("")) || store().Add("", State("")) || store().Select("Di") ||
               store().Delete("Di"));
  store().Select("Ann");

  Restart();
  EXPECT_THAT(store().List(), ElementsAre("Cy", "Ann", "Bo"));
  EXPECT_EQ(store().Load(), State("Ann"));

  EXPECT_TRUE(store().Delete("Ann"));
  // Deleting the current profile makes another one current, here Cy, the first that is left.
  EXPECT_EQ(store().Load(), State("Cy"));
  // A deleted name is free again, and must not bring back the old save.
  ASSERT_TRUE(store().Add("Ann", State("Ann again")) && store().Select("Ann"));
  EXPECT_EQ(store().Load(), State("Ann again")) << "a profile has its save as soon as it is added";
}

// A save is written straight from its values, so every kind of value must come back as it went in.
TEST_F(Stores, EveryKindOfValueComesBackFromASave) {
  // The numbers include 2^53 + 1, which no double can hold: the literal itself is already
  // 9007199254740992, and that is what must come back. The texts cover the characters that JSON
  // must escape, control characters and letters of several bytes.
  const Value::List kinds{{},
                          {true},
                          {false},
                          {0.0},
                          {-3.0},
                          {0.25},
                          {-1e-7},
                          {1e300},
                          {9007199254740993.0},
                          {std::string("")},
                          {std::string("tab\tquote\"back\\slash\x01\x7f")},
                          {std::string("Жанна 花子")},
                          {Value::List{}},
                          {Value::Record{}}};
  // The same list stands at two depths, so that values within a record within a record are tried
  // as well.
  const Value saved{Value::Record{{"kinds", {kinds}}, {"nested", {Value::Record{{"b", {kinds}}, {"a", {1.0}}}}}}};
  AddWithSave("Ann");
  ASSERT_TRUE(store().Save(saved));
  // Without a new run, Load could answer from the state that the store remembers, and the file
  // would go untested.
  Restart();
  ASSERT_TRUE(store().Select("Ann"));
  EXPECT_EQ(store().Load(), saved);

  // A broken letter cannot be written as it stands, and becomes the replacement character.
  ASSERT_TRUE(store().Save({std::string("a\xff")}));
  Restart();
  ASSERT_TRUE(store().Select("Ann"));
  // The bytes EF BF BD are U+FFFD in UTF-8.
  EXPECT_EQ(store().Load(), Value{std::string("a\xef\xbf\xbd")});
}

TEST_F(Stores, OddNamesWorkAndStayInsideTheFolder) {
  // Used as file names, these would climb out of the folder, need folders of their own or, as
  // "profiles", clash with the list in profiles.json.
  const std::vector<std::string> names{"../x", "a/b", "/etc/x", "Жанна", "花子", "profiles", "\"\\\n", "."};
  for (const std::string& name : names) AddWithSave(name);

  Restart();
  for (const std::string& name : names) {
    ASSERT_TRUE(store().Select(name)) << name;
    EXPECT_EQ(store().Load(), State(name));
  }
  // The settings' folder holds only the lock of this run.
  for (const auto& entry : fs::recursive_directory_iterator(Path(""))) {
    // Each entry must be one of the two folders, the lock, or a file directly in the data folder.
    // A folder made by a name such as "a/b" would fail here through the file in it.
    EXPECT_TRUE(entry.path() == Path("data") || entry.path().parent_path() == Path("data") ||
                entry.path() == Path("config") || entry.path() == FolderLock::FileIn(Path("config")))
        << entry.path();
  }
}

TEST_F(Stores, AnUnreadableSaveIsKeptWhenItIsReplaced) {
  for (const Damage& damage : Damages()) {
    // The file must be kept whether the game loads it first or saves straight over it without
    // having looked.
    for (const bool load_first : {true, false}) {
      SCOPED_TRACE(damage.name);
      StartOver();
      Write(store().SaveFile(), damage.content);

      // The file was damaged behind the back of the run that wrote it. A new run meets it with
      // nothing remembered.
      Restart();
      if (load_first) {
        EXPECT_EQ(store().Load(), std::nullopt);
      }
      EXPECT_TRUE(store().Save(State("new")));
      const fs::path aside = store().SaveFile() += ".damaged-1";
      // Read gives an empty text for a missing file, which would pass for the content of the empty
      // save, so the file's existence is checked too. No Flush is needed, as Save makes the copy
      // before it hands the new text to the writer.
      EXPECT_TRUE(fs::exists(aside) && Read(aside) == damage.content);
      EXPECT_EQ(Restart().profiles().Load(), State("new"));
    }
  }
}

TEST_F(Stores, TheSameStateIsWrittenOnlyWhileTheFileNoLongerHoldsIt) {
  // Tells whether the file was written, as every write brings a new file with a new inode.
  const auto inode = [this] { return InodeOf(store().SaveFile()); };
  AddWithSave("Ann");
  const auto written = inode();
  EXPECT_TRUE(store().Save(State("Ann")));
  EXPECT_EQ(inode(), written) << "nothing changed, so nothing was written";
  EXPECT_TRUE(Restart().profiles().Load() == State("Ann") && store().Save(State("Ann")));
  EXPECT_EQ(inode(), written) << "the state as it was read is on the disk already";

  // These differ in what they leave of the file's identity: none at all, the same inode with other
  // content, or another inode under the same name.
  const std::vector<std::pair<const char*, std::function<void()>>> meddlings = {
      {"removed", [this] { fs::remove(store().SaveFile()); }},
      {"overwritten", [this] { Write(store().SaveFile(), R"({"format":1,"data":{"room":"other"}})"); }},
      {"replaced",
       [this] {
         // The path is absolute already, and joining it to the folder again leaves it as it is.
         Write(Path("elsewhere"), "{}");
         fs::rename(Path("elsewhere"), store().SaveFile());
       }},
  };
  for (const auto& [meddling, meddle] : meddlings) {
    SCOPED_TRACE(meddling);
    // LoadShared gives the state that the run remembers, and HoldsAlready tells whether the file
    // still has it. Meddling changes the second answer only.
    EXPECT_TRUE(store().HoldsAlready(store().LoadShared()));
    meddle();
    EXPECT_FALSE(store().HoldsAlready(store().LoadShared()));
    // The state equals the remembered one, so a store that compared only with its memory would
    // skip this write and leave the meddled file.
    EXPECT_TRUE(store().Save(State("Ann")));
    EXPECT_EQ(Restart().profiles().Load(), State("Ann"));
  }
  EXPECT_TRUE(store().HoldsAlready(store().LoadShared()));
  // The value is equal but is another object: HoldsAlready answers true only for the very pointer
  // that the store handed out.
  EXPECT_FALSE(store().HoldsAlready(std::make_shared<const Value>(State("Ann")))) << "only what it gave";
  // Asks for a copy before the next write. If HoldsAlready still said true, a caller could skip
  // the save, and the copy with it.
  store().KeepBeforeReplacing();
  EXPECT_FALSE(store().HoldsAlready(store().LoadShared())) << "the file is kept first";
}

TEST_F(Stores, EverySaveThatTheGameRejectsOrMendsIsKept) {
  for (const bool mended : {false, true}) {
    SCOPED_TRACE(mended ? "mended" : "rejected");
    StartOver();
    // The second round works on the state that the first one saved, so the first copy holds "Ann",
    // the second holds ".damaged-1", and neither takes the other's place.
    for (const char* suffix : {".damaged-1", ".damaged-2"}) {
      // The save of the round before may still wait for the writer, and its file is read next.
      ASSERT_TRUE(store().Flush());
      const std::string read = Read(store().SaveFile());
      const std::optional<Value> loaded = store().Load();
      if (mended) {
        // A mended save can still be loaded and is only marked to be kept, while a rejected one
        // counts as no save from then on.
        store().KeepBeforeReplacing();
        EXPECT_EQ(store().Load(), loaded);
      } else {
        store().RejectSave();
        EXPECT_EQ(store().Load(), std::nullopt);
      }
      ASSERT_TRUE(store().Save(State(suffix)));
      EXPECT_EQ(Read(store().SaveFile() += suffix), read);
    }
  }
}

// The sum of a save tells whether it still holds what was written.
TEST_F(Stores, ASaveThatIsNotAsItWasWrittenIsReadAndKept) {
  // Changes the first occurrence only. The text looked for must be there, as replace throws if
  // find gives npos.
  const auto changed = [](std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
  };
  StartOver();
  const std::string sound = Read(store().SaveFile());
  // The changed files are all valid JSON, so only the sum can show that they are not as written. A
  // file without any sum is Unknown, not Damaged.
  const struct {
    const char* name;
    std::string content;
    Integrity integrity;
  } cases[] = {
      {"as written", sound, Integrity::Intact},
      {"a letter changed", changed(sound, "\"Ann\",", "\"Anm\","), Integrity::Damaged},
      {"a digit changed", changed(sound, "0.1", "0.3"), Integrity::Damaged},
      {"the sum changed", changed(sound, "\"sum\":\"", "\"sum\":\"f"), Integrity::Damaged},
      {"an unknown part", changed(sound, "\"format\"", "\"extra\":1,\"format\""), Integrity::Damaged},
      {"from before sums", R"({"data":{"room":"Ann","share":0.1},"format":1})", Integrity::Unknown},
  };
  for (const auto& [name, content, integrity] : cases) {
    SCOPED_TRACE(name);
    StartOver();
    Write(store().SaveFile(), content);
    Restart();
    // Damage that still leaves readable values does not stop the load. It shows in
    // LoadedIntegrity, which speaks of the last load and so is asked after it.
    ASSERT_NE(store().Load(), std::nullopt);
    EXPECT_EQ(store().LoadedIntegrity(), integrity);
    const bool damaged = integrity == Integrity::Damaged;
    ASSERT_TRUE(store().Save(State("new")));
    // Only a damaged file is copied. One from before the sums is replaced without a copy.
    EXPECT_EQ(fs::exists(store().SaveFile() += ".damaged-1"), damaged);
    if (damaged) {
      EXPECT_EQ(Read(store().SaveFile() += ".damaged-1"), content);
    }
    EXPECT_EQ(Restart().profiles().Load(), State("new"));
    EXPECT_EQ(store().LoadedIntegrity(), Integrity::Intact);
  }
}

// A damaged byte in a text costs that text its character, not the whole file.
TEST_F(Stores, ATextSpoiledByADamagedByteCostsOnlyThatCharacter) {
  const auto changed = [](std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
  };
  // The key can be given too, for the case in which the damaged byte lies in a key.
  const auto state = [](const std::string& key, const std::string& room) {
    return Value{Value::Record{{key, {room}}, {"share", {0.1}}}};
  };
  StartOver();
  const std::string sound = Read(store().SaveFile());
  const struct {
    const char* name;
    std::string content;
    std::optional<Value> read;
  } cases[] = {
      {"no character", changed(sound, "\"Ann\"", "\"A\xf3n\""), state("room", "A?n")},
      {"a surrogate", changed(sound, "\"Ann\"", "\"A\xed\xa0\x80n\""), state("room", "A???n")},
      {"a control character", changed(sound, "\"Ann\"", "\"A\x01n\""), state("room", "A?n")},
      {"in a key", changed(sound, "\"room\"", "\"ro\xffm\""), state("ro?m", "Ann")},
      {"beside a character of two bytes", changed(sound, "\"Ann\"", "\"Zo\xc3\xab\x85\""),
       state("room", "Zo\xc3\xab?")},
      {"outside the texts", changed(sound, ",\"share\"", "\xf3\"share\""), std::nullopt},
  };
  for (const auto& [name, content, read] : cases) {
    SCOPED_TRACE(name);
    StartOver();
    Write(store().SaveFile(), content);
    Restart();
    EXPECT_EQ(store().Load(), read);
    // Holds for the file that gave no value as well.
    EXPECT_EQ(store().LoadedIntegrity(), Integrity::Damaged);
    ASSERT_TRUE(store().Save(State("new")));
    EXPECT_EQ(Read(store().SaveFile() += ".damaged-1"), content);
  }
}

// Every run that cannot replace the file tries again, and the file is kept once.
TEST_F(Stores, ADamagedSaveIsNeverReplacedWithoutItsCopy) {
  StartOver();
  // Well-formed JSON whose sum does not fit, so it loads but must be kept.
  const std::string damaged = R"({"data":{"room":"Ann","share":0.2},"format":1,"sum":"0"})";
  Write(store().SaveFile(), damaged);
  Restart().profiles().Load();
  {
    // The copy is longer than 20 bytes and cannot be finished. The block ends before the next
    // steps, which need a working disk.
    const FullDisk full(SIG_IGN);
    EXPECT_FALSE(store().Save(State("new"))) << "the copy failed, so nothing was handed to the writer";
  }
  EXPECT_EQ(Read(store().SaveFile()), damaged);
  // Not even the beginning of a copy may stay under the final name, where it would pass for the
  // whole.
  EXPECT_FALSE(fs::exists(store().SaveFile() += ".damaged-1"));
  EXPECT_EQ(store().Load(), State("new")) << "this run goes on from the state that it has";

  BlockWrites(store().SaveFile());  // writes fail, copies do not
  // In both runs Save succeeds, as the copy can be made and the text handed over, and Flush then
  // reports that the write failed.
  for (int run = 0; run < 2; ++run) {
    Restart().profiles().Load();
    EXPECT_TRUE(store().Save(State("new")));
    EXPECT_FALSE(store().Flush());
    EXPECT_EQ(Read(store().SaveFile()), damaged);
  }
  UnblockWrites(store().SaveFile());
  Restart().profiles().Load();
  EXPECT_TRUE(store().Save(State("new")));
  EXPECT_EQ(Read(store().SaveFile() += ".damaged-1"), damaged);
  // Three runs met the same damaged file, and a copy that is already there is not made again under
  // the next number.
  EXPECT_FALSE(fs::exists(store().SaveFile() += ".damaged-2"));
}

// A link to itself is set aside like any other unreadable file; one that leads nowhere is a missing save.
TEST_F(Stores, ALinkInTheSavesPlaceIsNeverWrittenThrough) {
  for (const std::string_view target : {"readable", "damaged", "nowhere", "itself"}) {
    SCOPED_TRACE(target);
    StartOver();
    const std::string content = target == "readable" ? Read(store().SaveFile()) : "damaged";
    // This file lies beside the data folder, so StartOver does not remove what the previous round
    // left.
    fs::remove(Path("elsewhere"));
    if (target == "readable" || target == "damaged") Write("elsewhere", content);
    fs::remove(store().SaveFile());
    // With "nowhere" the link's target does not exist, and with "itself" following the link never
    // ends.
    fs::create_symlink(target == "itself" ? store().SaveFile() : Path("elsewhere"), store().SaveFile());
    Write("beside", "beside");  // and one in the place of the file that is written first
    fs::create_symlink(Path("beside"), fs::path(store().SaveFile()) += ".new");
    Restart().profiles().Load();
    ASSERT_TRUE(store().Save(State("new")) && store().Flush());
    if (target == "readable" || target == "damaged") {
      // Writing through the link would have changed the file that it points to.
      EXPECT_EQ(Read("elsewhere"), content);
    } else if (target == "itself") {
      // The link itself is what was set aside. Asking whether the file exists would follow it
      // round in a circle.
      EXPECT_TRUE(fs::is_symlink(store().SaveFile() += ".damaged-1"));
    }
    EXPECT_EQ(Read("beside"), "beside");
    EXPECT_FALSE(fs::is_symlink(store().SaveFile()));
    EXPECT_EQ(Restart().profiles().Load(), State("new"));
  }
}

// The file says whose it is: another profile's save in this one's place is read, but the game is told, and the file is
// kept before this profile's save replaces it. The other's own file stays as it is.
TEST_F(Stores, AnotherProfilesSaveInThePlaceOfThisOnesIsToldOfAndKept) {
  // Each function puts the first file in the place of the second. The links matter most: through
  // either of them, a write in place would change Bo's own file.
  const std::vector<std::pair<const char*, std::function<void(const fs::path&, const fs::path&)>>> ways = {
      {"copied over it",
       [](const fs::path& from, const fs::path& to) { fs::copy_file(from, to, fs::copy_options::overwrite_existing); }},
      {"a hard link",
       [](const fs::path& from, const fs::path& to) {
         fs::remove(to);
         fs::create_hard_link(from, to);
       }},
      {"a symbolic link",
       [](const fs::path& from, const fs::path& to) {
         fs::remove(to);
         fs::create_symlink(from, to);
       }},
      {"its own", [](const fs::path&, const fs::path&) {}},
  };
  for (const auto& [way, put] : ways) {
    SCOPED_TRACE(way);
    StartOver();
    AddWithSave("Bo");
    // Taken while Bo is still the current profile, since SaveFile speaks of the current one.
    const fs::path bos = store().SaveFile();
    const std::string bos_bytes = Read(bos);
    ASSERT_TRUE(store().Select("Ann"));
    // The name is a plain pointer, so one side is made a string to compare the letters and not the
    // addresses.
    const bool foreign = way != std::string("its own");
    put(bos, store().SaveFile());
    const std::string in_place = Read(store().SaveFile());

    Restart();
    EXPECT_EQ(store().Load(), foreign ? State("Bo") : State("Ann"));
    // An empty owner means that the save is the profile's own.
    EXPECT_EQ(store().LoadedOwner(), foreign ? "Bo" : "");
    ASSERT_TRUE(store().Save(State("Ann's own")) && store().Flush());
    EXPECT_EQ(store().LoadedOwner(), "");
    EXPECT_EQ(fs::exists(store().SaveFile() += ".damaged-1"), foreign);
    if (foreign) {
      EXPECT_EQ(Read(store().SaveFile() += ".damaged-1"), in_place);
    }
    // Saving for Ann replaced the entry in her place and left the file behind the link alone.
    EXPECT_EQ(Read(bos), bos_bytes);
    EXPECT_EQ(Restart().profiles().Load(), State("Ann's own"));
    EXPECT_EQ(store().LoadedOwner(), "");
  }
}

// So that every profile with a save can still be chosen. Each save knows whose it is. A sum tells only that a file is
// as it was written, not that it is the list.
TEST_F(Stores, ADamagedOrMissingListIsMadeAgainFromTheSaves) {
  auto damages = Damages();
  const auto list = [](const std::string& data) { return R"({"format":1,"data":)" + data + "}"; };
  // These three have a correct sum, so only their content shows that they cannot be the list that
  // belongs to these saves.
  damages.push_back({"the settings, with their sum", StoredText(ToValue(Settings{}))});
  damages.push_back({"a save, with its sum", StoredText(State("Ann"), "Ann")});
  damages.push_back({"a list of nobody, with its sum",
                     StoredText(Value{Value::Record{{"profiles", {Value::List{}}}, {"current", {std::string()}}}})});
  damages.push_back({"wrong type", list(R"({"profiles":"Ann"})")});
  damages.push_back({"unknown current", list(R"({"profiles":[{"name":"A","number":1}],"current":"B"})")});
  // Two profiles with the number 1 would share the file profile_1.json, and each would overwrite
  // the other's save.
  damages.push_back(
      {"shared file", list(R"({"profiles":[{"name":"A","number":1},{"name":"B","number":1}],"current":"B"})")});
  damages.push_back({"missing", ""});
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    StartOver();
    AddWithSave("Bo");
    if (damage.name == std::string("missing")) {
      fs::remove(store().ListFile());
    } else {
      Write(store().ListFile(), damage.content);
    }

    Restart();
    EXPECT_EQ(store().Current().status, Status::DamagedList);
    EXPECT_THAT(store().List(), ElementsAre("Ann", "Bo"));
    EXPECT_EQ(store().Current().name, "Bo") << "the one saved last";
    // Choosing a profile writes the list that was made again, so the next run reads a sound one
    // and reports no damage.
    ASSERT_TRUE(store().Select("Ann"));
    EXPECT_EQ(store().Load(), State("Ann"));

    Restart();
    EXPECT_EQ(store().Current().status, Status::Named);
    EXPECT_EQ(store().Current().name, "Ann");
    EXPECT_THAT(store().List(), ElementsAre("Ann", "Bo"));
    if (damage.name != std::string("missing")) {
      EXPECT_EQ(Read(store().ListFile() += ".damaged-1"), damage.content);
    }
  }
}

// A name with a byte that is no character is stored with a stand-in for it, in the list and in the save alike: the
// save is still this profile's own, in this run and the next.
TEST_F(Stores, ANameWithAByteThatIsNoCharacterKeepsItsOwnSave) {
  const std::string broken = "B\xffo";
  // Nothing selects the profile, and yet it is the current one in the next run, as the first one
  // added.
  ASSERT_TRUE(store().Add(broken, State("first")) && store().Flush());
  Stop();
  // The first run reads the file that Add wrote and the second the one that Save wrote, so the
  // name must match itself after either.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    Restart();
    EXPECT_EQ(store().Current().status, Status::Named);
    ASSERT_EQ(store().List().size(), 1U);
    EXPECT_EQ(store().Load(), State(run == 0 ? "first" : "again"));
    EXPECT_EQ(store().LoadedOwner(), "");
    EXPECT_EQ(store().LoadedIntegrity(), Integrity::Intact);
    ASSERT_TRUE(store().Save(State("again")) && store().Flush());
    EXPECT_FALSE(fs::exists(store().SaveFile() += ".damaged-1"));
  }
}

// With no save to check it against, only what could have been written as a list is one.
TEST_F(Stores, AnotherFileInTheListsPlaceIsKeptWhenThereIsNoSave) {
  const std::string settings = StoredText(ToValue(Settings{}));
  Stop();
  fs::remove_all(Path("data"));
  fs::create_directories(Path("data"));
  Write("data/profiles.json", settings);
  Restart();
  EXPECT_EQ(store().Current().status, Status::DamagedList);
  EXPECT_THAT(store().List(), testing::IsEmpty());
  // The first change writes a new list, and the file in its place must be copied before that.
  ASSERT_TRUE(store().Add("Ann", State("Ann")));
  EXPECT_EQ(Read(store().ListFile() += ".damaged-1"), settings);
  EXPECT_THAT(Restart().profiles().List(), ElementsAre("Ann"));
}

// A list that misses a save, whether it is from before the sums or has its own, is made again with it.
TEST_F(Stores, AListThatMissesASaveIsMadeAgainWithIt) {
  // Reading the text without a sum and storing its data again gives the same list with a proper
  // sum.
  const auto list = [](const std::string& data, bool summed) {
    const std::string unsummed = R"({"format":1,"data":)" + data + "}";
    return summed ? StoredText(ReadStoredText(unsummed).data) : unsummed;
  };
  for (const bool summed : {false, true}) {
    SCOPED_TRACE(summed ? "with a sum" : "from before the sums");
    StartOver();
    AddWithSave("Bo");
    Write(store().ListFile(),
          list(R"({"profiles":[{"name":"Ann","number":1},{"name":"Bo","number":2}],"current":"Ann"})", summed));
    EXPECT_EQ(Restart().profiles().Current().status, Status::Named) << "a list that misses nothing is read as it is";

    const std::string short_of_bo = list(R"({"profiles":[{"name":"Ann","number":1}],"current":"Ann"})", summed);
    Write(store().ListFile(), short_of_bo);
    Restart();
    EXPECT_EQ(store().Current().status, Status::DamagedList);
    // What the short list says is still used: Ann stays current, though Bo was saved last.
    EXPECT_EQ(store().Current().name, "Ann");
    EXPECT_THAT(store().List(), ElementsAre("Ann", "Bo"));
    ASSERT_TRUE(store().Select("Bo"));
    EXPECT_EQ(store().Load(), State("Bo"));
    EXPECT_EQ(Read(store().ListFile() += ".damaged-1"), short_of_bo);
    EXPECT_THAT(Restart().profiles().List(), ElementsAre("Ann", "Bo"));
  }
}

// Nothing can be kept of a save that is gone, but the profile stays, and the player hears of it once.
TEST_F(Stores, AListThatNamesAProfileWithoutASaveSaysWhich) {
  for (const bool short_of_cy : {false, true}) {
    SCOPED_TRACE(short_of_cy ? "and misses a save" : "and names every save");
    StartOver();
    AddWithSave("Bo");
    AddWithSave("Cy");
    ASSERT_TRUE(store().Select("Ann"));
    // Profiles are numbered as they are added, so Ann has file 1, Bo file 2 and Cy file 3.
    fs::remove(Path("data/profile_2.json"));
    if (short_of_cy) {
      Write(store().ListFile(), StoredText(ReadStoredText(R"({"format":1,"data":{"current":"Ann","profiles":[
                                   {"name":"Ann","number":1},{"name":"Bo","number":2}]}})")
                                               .data));
    }

    Restart();
    EXPECT_EQ(store().Current().status, short_of_cy ? Status::DamagedList : Status::Named);
    EXPECT_EQ(store().Current().name, "Ann");
    // A list made again starts with the profiles that have saves and puts those without one at the
    // end. A list that names every save keeps its order.
    EXPECT_THAT(store().List(), short_of_cy ? ElementsAre("Ann", "Cy", "Bo") : ElementsAre("Ann", "Bo", "Cy"));
    // TakeUnsaved also gives each profile that it names the state passed in as its save, which is
    // why Bo loads it in the next run.
    EXPECT_THAT(store().TakeUnsaved(State("afresh")), ElementsAre("Bo"));
    EXPECT_THAT(store().TakeUnsaved(State("afresh")), testing::IsEmpty()) << "told once";

    ASSERT_TRUE(store().Select("Ann"));
    EXPECT_EQ(fs::exists(store().ListFile() += ".damaged-1"), short_of_cy);
    Restart();
    EXPECT_THAT(store().TakeUnsaved(State("afresh")), testing::IsEmpty());
    ASSERT_TRUE(store().Select("Bo"));
    EXPECT_EQ(store().Load(), State("afresh"));
  }
}

// What is saved of a profile since the list was read is its own.
TEST_F(Stores, AProfileSavedSinceTheListWasReadIsNotToldOfAsUnsaved) {
  StartOver();
  AddWithSave("Bo");
  fs::remove(Path("data/profile_2.json"));
  Restart();
  ASSERT_TRUE(store().Select("Bo") && store().Save(State("Bo again")));
  EXPECT_THAT(store().TakeUnsaved(State("afresh")), testing::IsEmpty());
  // Had Bo still counted as unsaved, "afresh" would have replaced this state.
  EXPECT_EQ(Restart().profiles().Load(), State("Bo again"));
}

// Saves from before they held their names take them from what can still be read of the list, or a number.
TEST_F(Stores, AListMadeAgainNamesEverySaveOnce) {
  // The envelope is more JSON to stand beside the data, such as the name, and each file is written
  // without a sum.
  const auto save = [this](const std::string& file, const std::string& envelope) {
    Write("data/" + file, R"({"data":{"room":"x"},"format":1)" + envelope + "}");
  };
  save("profile_1.json", "");
  save("profile_2.json", R"(,"name":"Cy")");
  save("profile_3.json", "");
  save("profile_4.json", R"(,"name":"Cy")");
  save("profile_5.json", R"(,"name":7)");
  save("profile_06.json", R"(,"name":"Eve")");
  Write("data/profiles.json", R"({"format":1,"data":{"profiles":[{"name":"Ann","number":3},{"name":"Ann","number":1},
                                 {"name":"Di","number":2}],"current":"Di"}})");
  Restart();
  // The list's order, files 3, 1, 2, comes first. File 3 takes Ann from the list; file 1 finds Ann
  // taken and becomes Player 1; file 2 goes by its own name, Cy, not by the list's Di. Then file 4
  // finds Cy taken and file 5 has a number for a name, so both are called by their numbers. The
  // file profile_06.json is not spelled as the store spells its files and is left out.
  EXPECT_THAT(store().List(), ElementsAre("Ann", "Player 1", "Cy", "Player 4", "Player 5"));
  EXPECT_EQ(store().Current().name, "Cy") << "the list's current profile, by its save's name";

  fs::remove(store().ListFile());
  // An hour ahead makes this file the newest beyond doubt, however coarse the clock of the file
  // system is.
  fs::last_write_time(Path("data/profile_4.json"), fs::file_time_type::clock::now() + std::chrono::hours(1));
  EXPECT_EQ(Restart().profiles().Current().name, "Player 4") << "the one saved last";
}

TEST_F(Stores, AFullDiskIsReportedAndCostsNothingStored) {
  AddWithSave("Ann");
  int failures = 0;
  const auto listening = platform().bus().Subscribe<StorageFailed>([&](const StorageFailed&) { ++failures; });
  bool any_success = true;
  {
    const FullDisk full(SIG_IGN);
    // Each part is expected to fail, so the chain runs them all. The outcome is checked after the
    // limit is lifted, because the limit binds every file that this process writes, including the
    // test's own output if that goes to one.
    any_success =
        (store().Save(State("new")) && store().Flush()) || store().Add("Bo", State("Bo")) || store().Delete("Ann");
  }
  EXPECT_FALSE(any_success);
  // One for the save's write, one for the added profile and one for the deletion.
  EXPECT_EQ(failures, 3);
  EXPECT_THAT(store().List(), ElementsAre("Ann"));
  EXPECT_EQ(store().Load(), State("new")) << "this run goes on from the state that it has";
  EXPECT_EQ(Restart().profiles().Load(), State("Ann"));
}

// The writer stands still as on a busy disk: the game goes on from what it saved, and the file catches up.
TEST_F(Stores, SavesMadeWhileTheDiskIsSlowAreNotLost) {
  AddWithSave("Ann");
  AddWithSave("Bo");
  const fs::path bos = store().SaveFile();
  const std::string before = Read(bos);
  // Holds writes back until something must have them done. Choosing a profile, Flush and the end
  // of the run all get them written, though the hold is never lifted.
  platform().writer().Hold(true);
  for (const char* state : {"one", "two", "three"}) EXPECT_TRUE(store().Save(State(state)));
  EXPECT_EQ(Read(bos), before) << "the game's thread wrote nothing";
  EXPECT_EQ(store().Load(), State("three"));

  // Choosing the profile again reads its file, which waits for the save.
  ASSERT_TRUE(store().Select("Ann") && store().Select("Bo"));
  EXPECT_EQ(store().Load(), State("three"));
  EXPECT_EQ(ReadStoredFile(bos).data, State("three"));

  const auto written = InodeOf(bos);
  // The file holds "three", so the first save has nothing to do and "four" waits. The last "three"
  // equals the file again, but if it were skipped for that, the waiting "four" would be written
  // and the newest state lost.
  EXPECT_TRUE(store().Save(State("three")) && store().Save(State("four")) && store().Save(State("three")));
  EXPECT_TRUE(store().Flush());
  EXPECT_NE(InodeOf(bos), written) << "what waited was written, though it is the state that the file held";
  EXPECT_EQ(Restart().profiles().Load(), State("three"));
}

// Switching players while the disk is slow: each profile's save goes to its own file, and neither is lost.
TEST_F(Stores, SavesOfTwoProfilesThatWaitAreBothWritten) {
  AddWithSave("Ann");
  AddWithSave("Bo");
  ASSERT_TRUE(store().Select("Ann"));
  platform().writer().Hold(true);
  EXPECT_TRUE(store().Save(State("Ann later")));
  // The save that waits is still bound for Ann's file, although another profile is current by the
  // time it is written.
  ASSERT_TRUE(store().Select("Bo"));
  EXPECT_EQ(store().Load(), State("Bo")) << "Bo's file is not Ann's save";
  EXPECT_TRUE(store().Save(State("Bo later")));
  ASSERT_TRUE(store().Select("Ann"));
  EXPECT_EQ(store().Load(), State("Ann later"));

  Platform& next = Restart();  // while still held: the run's end writes what waits
  EXPECT_EQ(next.profiles().Load(), State("Ann later"));
  ASSERT_TRUE(next.profiles().Select("Bo"));
  EXPECT_EQ(next.profiles().Load(), State("Bo later"));
}

TEST_F(Stores, ADeletedProfilesSaveThatWaitsIsNeverWritten) {
  AddWithSave("Ann");
  AddWithSave("Bo");
  const fs::path bos = store().SaveFile();
  platform().writer().Hold(true);
  EXPECT_TRUE(store().Save(State("late")));
  ASSERT_TRUE(store().Delete("Bo"));
  // Gives a write that was wrongly left in the queue its chance to bring the file back before the
  // test looks. Such a file would count as a save that the list misses.
  EXPECT_TRUE(store().Flush());
  EXPECT_FALSE(fs::exists(bos));
  EXPECT_EQ(store().Load(), State("Ann"));
}

TEST_F(Stores, AWriteThatFailsIsPostedOnTheGamesThreadAndTriedAgain) {
  AddWithSave("Ann");
  int failures = 0;
  const auto listening = platform().bus().Subscribe<StorageFailed>([&](const StorageFailed&) { ++failures; });
  BlockWrites(store().SaveFile());
  // True means only that the state was handed to the writer. The failure shows later.
  EXPECT_TRUE(store().Save(State("new")));
  platform().writer().WaitForAll();
  EXPECT_EQ(failures, 0) << "the writer's thread posts nothing";
  // The game's thread learns of the failed write here and posts it, so listeners are not called
  // from the writer's thread.
  platform().Advance(0.02);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(store().Load(), State("new"));

  UnblockWrites(store().SaveFile());
  EXPECT_TRUE(store().Save(State("new")) && store().Flush()) << "the same state again, as the file lacks it";
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(Restart().profiles().Load(), State("new"));
}

TEST_F(Stores, FailedSettingsAreWrittenAtTheirNextSave) {
  BlockWrites("config/settings.json");
  platform().display().SetGamma(1.25);
  EXPECT_TRUE(platform().settings().Save());
  // Waits until the blocked write has been tried and has failed, so that the names are not cleared
  // too early.
  platform().FinishWrites();
  UnblockWrites("config/settings.json");
  // The values are the same as at the last Save. Taking them for stored already would lose them,
  // as that write failed.
  EXPECT_TRUE(platform().settings().Save());
  EXPECT_EQ(Restart().display().gamma(), 1.25);
}

TEST_F(Stores, AFolderThatCannotBeWrittenIsReported) {
  // Must come before the first use of the store, which starts the platform.
  Write("data", "a file where the folder should be");
  EXPECT_FALSE(store().Add("Ann", State("Ann")));
  EXPECT_EQ(store().Current().status, Status::NoProfiles);
}

TEST_F(Stores, AProcessKilledInMidWriteLeavesTheOldSave) {
  AddWithSave("Ann");
  Stop();  // the child of the fork starts its own run, and with it a writer's thread
  const auto die_writing = [this] {
    // The handler kills the process at the moment when a write passes 20 bytes, so the new file is
    // left half written and nothing is tidied up.
    const FullDisk full([](int) { std::raise(SIGKILL); });
    store().Save(State("new"));
    // Waits for the writer, whose thread does the writing. Without this the child could go on
    // before the write had begun.
    store().Flush();
  };
  EXPECT_EXIT(die_writing(), testing::KilledBySignal(SIGKILL), "");

  EXPECT_EQ(Restart().profiles().Load(), State("Ann"));
  // What the killed run left behind must not hinder later saves.
  EXPECT_TRUE(store().Save(State("later")) && store().Flush());
}

// A run that saves all the time is killed at random moments: the file is always one whole save, and a recent one.
TEST_F(Stores, RandomKillsLeaveAWholeSave) {
  AddWithSave("Ann");
  Stop();
  // The fixed seed gives the same delays in every run of the test, though where a kill lands still
  // depends on the machine.
  std::mt19937 random(7);
  std::set<std::string> seen;
  for (int round = 0; round < 60; ++round) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      alarm(10);  // should the test die before it
      ProfileStore& saves = store();
      for (int save = 0;; ++save) {
        saves.Save(State(std::to_string(round) + "." + std::to_string(save)));
        usleep(100);
      }
    }
    // Short delays may kill the child before its first save and longer ones in the midst of many.
    usleep(std::uniform_int_distribution<useconds_t>(2000, 40000)(random));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Makes sure that the kill ended the child, and not its alarm or a crash.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // Read without starting a platform, as this process forks again in the next round and must
    // have no writer's thread then.
    const StoredFile left = ReadStoredFile(Path("data/profile_1.json"));
    ASSERT_EQ(left.status, StoredFile::Status::Read) << "after kill " << round;
    ASSERT_EQ(left.integrity, Integrity::Intact) << "after kill " << round;
    const std::string room = *left.data.As<Value::Record>()->at("room").As<std::string>();
    // A child killed before its first write leaves what the round before left, such as "4.17" in
    // round 5, and that text was put into seen then.
    EXPECT_TRUE(room == "Ann" || room.starts_with(std::to_string(round) + ".") || seen.contains(room)) << room;
    seen.insert(room);
  }
  EXPECT_GT(seen.size(), 30U) << "most kills come after some save was written";
}

// A run that keeps a copy of a large damaged save is killed at random moments: a copy under its name is always whole.
TEST_F(Stores, RandomKillsWhileACopyIsKeptLeaveItWholeOrNotThere) {
  AddWithSave("Ann");
  const fs::path save = store().SaveFile(), copy = fs::path(save) += ".damaged-1";
  Stop();
  // Doubling these 8 bytes 19 times gives exactly 4 MiB, large enough that a kill can fall in the
  // middle of the copying.
  std::string damaged = "damaged ";
  while (damaged.size() < (4U << 20)) damaged += damaged;
  Write(save, damaged);
  std::mt19937 random(11);
  for (int round = 0; round < 30; ++round) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      alarm(10);  // should the test die before it
      for (;;) {
        KeepCopy(platform(), save);
        // Makes the next turn copy again.
        fs::remove(copy);
      }
    }
    usleep(std::uniform_int_distribution<useconds_t>(1000, 20000)(random));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_EQ(Read(save), damaged);
    // The copy may be missing, as the kill can come before it is finished or after it is removed,
    // but it may never be there in part.
    if (fs::exists(copy)) {
      ASSERT_EQ(Read(copy), damaged) << "after kill " << round;
    }
  }
  Restart();
  ASSERT_TRUE(KeepCopy(platform(), save));
  EXPECT_EQ(Read(copy), damaged) << "what a killed run left is no hindrance";
  // A leftover of a killed run must not be taken for an earlier copy, which would push this one to
  // the next number.
  EXPECT_FALSE(fs::exists(fs::path(save) += ".damaged-2"));
}

// A run that adds profiles is killed at random moments: the list never names one without its save, and a save that
// the list does not yet name is added back.
TEST_F(Stores, RandomKillsWhileAddingNeverLeaveAProfileWithoutItsSave) {
  AddWithSave("Ann");
  Stop();
  std::mt19937 random(5);
  for (int round = 0; round < 20; ++round) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      alarm(10);
      for (int added = 0;; ++added) {
        const std::string name = std::to_string(round) + "." + std::to_string(added);
        // The kill can fall between the steps of either call. The checks below hold only if the
        // save is stored before the list names it, and if the name leaves the list before the file
        // goes.
        store().Add(name, State(name));
        store().Delete(name);
      }
    }
    usleep(std::uniform_int_distribution<useconds_t>(1000, 10000)(random));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    Restart();
    // Empty means that the list named no profile without a save.
    EXPECT_THAT(store().TakeUnsaved(State("afresh")), testing::IsEmpty()) << "after kill " << round;
    for (const std::string& name : store().List()) {
      ASSERT_TRUE(store().Select(name));
      EXPECT_EQ(store().Load(), State(name)) << "after kill " << round;
    }
    for (const std::string& name : store().List()) {
      // A profile whose deletion the kill cut short may be left. Removing it lets each round start
      // with Ann alone.
      if (name != "Ann") {
        ASSERT_TRUE(store().Delete(name));
      }
    }
    Stop();
  }
}

TEST_F(Stores, SettingsSurviveARun) {
  // Beyond the range on purpose: the volume read back in the next run is 1.
  platform().mixer().SetVolume(Channel::Voice, 7);
  platform().display().SetGamma(1.25);
  platform().display().SetPerformanceMode(PerformanceMode::Reduced);
  ASSERT_TRUE(platform().settings().Save());
  // Set after the settings were saved, and with no further Save, yet it must survive the run as
  // well.
  platform().phone().SetConsent(true);

  Restart();
  EXPECT_EQ(platform().mixer().volume(Channel::Voice), 1);
  EXPECT_EQ(platform().display().gamma(), 1.25);
  EXPECT_EQ(platform().display().performance_mode(), PerformanceMode::Reduced);
  EXPECT_TRUE(platform().phone().consent());
}

TEST_F(Stores, DamagedSettingsGiveTheDefaults) {
  auto damages = Damages();
  // The gamma is fine by itself, but one value of the wrong type makes the whole set fall back to
  // the defaults.
  damages.push_back({"wrong type", R"({"format":1,"data":{"gamma":1.5,"fullscreen":"yes"}})"});
  damages.push_back({"out of range", R"({"format":1,"data":{"gamma":0}})"});
  for (const Damage& damage : damages) {
    Write("config/settings.json", damage.content);
    EXPECT_EQ(Restart().settings().values(), Settings{}) << damage.name;
  }
}

// The settings have their sum as a save has: a file that is not as it was written is told of and kept, and what can be
// read of it is used.
TEST_F(Stores, SettingsThatAreNotAsTheyWereWrittenAreToldOfAndKept) {
  const std::string sound = StoredText(ToValue(Settings{}));
  const auto changed = [&sound](std::string_view from, std::string_view to) {
    std::string text = sound;
    return text.replace(text.find(from), from.size(), to);
  };
  // What the file with the changed volume must give: the first volume goes from 0.7 to 0.2 and the
  // rest stays at the defaults.
  Settings quieter;
  quieter.volumes[0] = 0.2;
  // Damage is told apart from what could be read: a wrong sum is reported though every value is
  // still used, while a file without a sum is not reported, and what it lacks takes the default.
  const struct {
    const char* name;
    std::string content;
    bool damaged;
    Settings read;
  } cases[] = {
      {"as written", sound, false, {}},
      {"from before sums", R"({"format":1,"data":{"gamma":1.25}})", false, {.gamma = 1.25}},
      {"a volume changed", changed("[0.7,", "[0.2,"), true, quieter},
      {"the sum changed", changed("\"sum\":\"", "\"sum\":\"0"), true, {}},
      {"a save in their place", StoredText(State("Ann"), "Ann"), true, {}},
      {"cut short", sound.substr(0, 20), true, {}},
  };
  for (const auto& [name, content, damaged, read] : cases) {
    SCOPED_TRACE(name);
    // The run must end before its folder is removed, as its writer could still put a file there.
    Stop();
    fs::remove_all(Path("config"));
    Write("config/settings.json", content);
    EXPECT_EQ(Restart().settings().values(), read);
    EXPECT_EQ(platform().settings().TakeDamageReport(), damaged);
    EXPECT_FALSE(platform().settings().TakeDamageReport()) << "told once";
    ASSERT_TRUE(platform().settings().Save());
    // Settings are written by the writer's thread too, so the test waits before it looks at the
    // files.
    platform().FinishWrites();
    EXPECT_EQ(fs::exists(Path("config/settings.json.damaged-1")), damaged);
    if (damaged) {
      EXPECT_EQ(Read("config/settings.json.damaged-1"), content);
    }
    EXPECT_EQ(Restart().settings().values(), read);
    // The rewritten file has a proper sum, so the damage is not reported again in the next run.
    EXPECT_FALSE(platform().settings().TakeDamageReport());
  }
}

}  // namespace
}  // namespace platform
