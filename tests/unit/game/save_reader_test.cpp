#include "shared/save_reader.h"
#include "interface/game_parts.h"
#include "levels/levels.h"
#include "platform/fields.h"
#include "shared/profiles.h"
#include "support/game_test.h"

namespace {

using platform::Integrity, platform::Value;

class SaveReader : public GameTest {
 protected:
  SaveReader() : app_(platform(), GameLevels(), MakeGameParts, GameStories()) {}

  std::optional<common::SaveReading> Read(const Value& saved, Integrity integrity = Integrity::Intact) {
    return common::ReadSave(saved, integrity, app_);
  }

  App app_;
};

Value ToValue(const ProfileState& state) { return platform::ToValue(state); }

Value Without(Value value, std::initializer_list<std::string_view> path) {
  Value* at = &value;
  for (auto step = path.begin(); step + 1 != path.end(); ++step) {
    at = &std::get<Value::Record>(at->data).find(*step)->second;
  }
  std::get<Value::Record>(at->data).erase(std::string(*(path.end() - 1)));
  return value;
}

// The story's flags tell where a save goes on whose chapter is lost; a whole save with its sum keeps its chapter, as a
// developer's key may have taken it back.
TEST_F(SaveReader, AStoryWhoseChapterIsLostGoesOnWhereItsFlagsShow) {
  ProfileState played = common::NewProfileState();
  ProgressSlot& story = played.progress[ProgressType::Std];
  story.flags["beg_level1"] = {.done = true};
  story.flags["beg_level2"] = {.done = false, .start = true};

  struct Case {
    const char* name;
    std::string chapter;  // empty to leave it out
    Integrity integrity;
    const char* goes_on_in;
    bool whole;
  };
  const Case cases[] = {
      {"lost", "", Integrity::Intact, "level2", false},
      {"unknown", "level9", Integrity::Intact, "level2", false},
      {"a menu", "menu", Integrity::Intact, "level2", false},
      {"behind its flags in a damaged file", "level1", Integrity::Damaged, "level2", false},
      {"behind its flags in a whole file", "level1", Integrity::Intact, "level1", true},
      {"ahead of its flags, just handed over", "level3", Integrity::Intact, "level3", true},
      {"ahead of its flags in a damaged file", "level3", Integrity::Damaged, "level2", false},
      // Nothing vouches for a file from before the sums: one changed digit of "level2" gives either.
      {"behind its flags without a sum", "level1", Integrity::Unknown, "level2", false},
      {"ahead of its flags without a sum", "level3", Integrity::Unknown, "level2", false},
      {"where its flags are, without a sum", "level2", Integrity::Unknown, "level2", true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    story.common.chapter = test.chapter;
    Value saved = ToValue(played);
    if (test.chapter.empty()) saved = Without(saved, {"progress", "std", "common", "chapter"});
    const auto reading = Read(saved, test.integrity);
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->state.progress[ProgressType::Std].common.chapter, test.goes_on_in);
    EXPECT_EQ(reading->whole, test.whole);
  }

  // The handing over saves before the next chapter has begun anything.
  ProfileState handed = common::NewProfileState();
  ProgressSlot& next = handed.progress[ProgressType::Std];
  next.common.chapter = "level2";
  next.flags["beg_level1"] = {.done = true};
  for (const bool finished : {true, false}) {
    SCOPED_TRACE(finished ? "handed over" : "handed over too soon");
    next.flags[app_.stories().front().flags.back().name].done = finished;
    const auto reading = Read(ToValue(handed), Integrity::Damaged);
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->state.progress[ProgressType::Std].common.chapter, finished ? "level2" : "level1");
  }

  ProfileState fresh = common::NewProfileState();
  for (const auto type : {ProgressType::Std, ProgressType::Ext, ProgressType::Scr}) {
    const std::string_view name = platform::NameOf(type);
    const auto reading = Read(Without(ToValue(fresh), {"progress", name, "common", "chapter"}));
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->state.progress[type].common.chapter, fresh.progress[type].common.chapter);
  }
}

// The handlers that rebuild a save run in the table's order, and a later flag may clear away the place of an earlier
// one: what a begun flag needs has to be done, or the earlier action is offered again where it cannot play.
TEST_F(SaveReader, ADamagedSaveHasWhatItsBegunFlagsNeededDone) {
  ProfileState played = common::NewProfileState();
  ProgressSlot& story = played.progress[ProgressType::Std];
  story.common.chapter = "level3";
  story.flags["win_vagon"] = {.done = true};  // needs use_bucketwithwater, which needs get_bucketwithwater
  story.flags["use_bucketwithwater"] = {.done = false};
  for (const Integrity integrity : {Integrity::Intact, Integrity::Damaged}) {
    const auto reading = Read(ToValue(played), integrity);
    ASSERT_TRUE(reading);
    const auto& flags = reading->state.progress[ProgressType::Std].flags;
    const bool damaged = integrity == Integrity::Damaged;
    EXPECT_EQ(flags.contains("use_bucketwithwater") && flags.at("use_bucketwithwater").done, damaged);
    EXPECT_EQ(flags.contains("get_bucketwithwater") && flags.at("get_bucketwithwater").done, damaged);
  }
}

// An older game wrote less, and a sum vouches for the rest; a file from before the sums has to hold it all.
TEST_F(SaveReader, WhatIsMissingOrNotUnderstoodMakesASaveLessThanWhole) {
  ProfileState played = common::NewProfileState();
  played.gamemode = GameMode::Hardcore;
  played.progress[ProgressType::Std].flags["beg_level1"] = {.done = true};
  const Value saved = ToValue(played);
  Value unknown = saved;
  std::get<Value::Record>(unknown.data)["later"] = Value{true};
  Value wrong = saved;
  std::get<Value::Record>(wrong.data)["gamemode"] = Value{3.0};
  ProfileState later = played;  // win_vagon needs use_bucketwithwater, and that more again
  later.progress[ProgressType::Std].common.chapter = "level3";
  std::vector<std::string> to_do{"win_vagon"};
  while (!to_do.empty()) {
    const std::string flag = to_do.back();
    to_do.pop_back();
    later.progress[ProgressType::Std].flags[flag] = {.done = true};
    for (const StoryChapter& chapter : app_.stories()) {
      for (const StoryFlag& rule : chapter.flags) {
        if (rule.name == flag) to_do.insert(to_do.end(), rule.needs.begin(), rule.needs.end());
      }
    }
  }
  const Value needs_done = ToValue(later);

  const struct {
    const char* name;
    Value saved;
    Integrity integrity;
    bool whole;
    bool kept = true;  // the flag that was done
  } cases[] = {
      {"as written", saved, Integrity::Intact, true},
      {"as written, before the sums", saved, Integrity::Unknown, true},
      {"damaged", saved, Integrity::Damaged, false},
      {"from an older game", Without(saved, {"phone"}), Integrity::Intact, true},
      {"from an older game, deep down", Without(saved, {"progress", "std", "common", "gamewin"}), Integrity::Intact,
       true},
      {"lacking a field, before the sums", Without(saved, {"progress"}), Integrity::Unknown, false, false},
      {"with what the game does not know", unknown, Integrity::Intact, false},
      {"of the wrong type", wrong, Integrity::Intact, false},
      {"with what each flag needed, before the sums", needs_done, Integrity::Unknown, true},
      {"short of a flag that a later one needed, before the sums",
       Without(needs_done, {"progress", "std", "flags", "use_bucketwithwater"}), Integrity::Unknown, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const auto reading = Read(test.saved, test.integrity);
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->whole, test.whole);
    // Only then is saving the state unchanged the same as keeping the save.
    EXPECT_EQ(reading->exact, test.whole && ToValue(reading->state) == test.saved);
    const auto& flags = reading->state.progress[ProgressType::Std].flags;
    EXPECT_EQ(flags.contains("beg_level1") && flags.at("beg_level1").done, test.kept);
  }
  EXPECT_EQ(Read(wrong)->state.gamemode, GameMode::Casual) << "a field that does not fit keeps its default";
  EXPECT_EQ(Read(Without(saved, {"progress"}), Integrity::Unknown)->state.gamemode, GameMode::Hardcore)
      << "and the rest is kept";
  EXPECT_FALSE(Read(Value{std::string("a save")})) << "nothing can be made of what is no record";
}

// The levels read the same save again and again, and what is read of it once serves again only for that very save with
// the same integrity: an equal save read anew, or a new one made where the last was freed, is read in full.
TEST_F(SaveReader, AReadingServesAgainOnlyForTheSameSaveWithTheSameIntegrity) {
  ProfileState played = common::NewProfileState();
  played.gamemode = GameMode::Hardcore;
  played.progress[ProgressType::Std].flags["beg_level1"] = {.done = true};
  const Value whole = ToValue(played);
  const Value lacking = Without(whole, {"gamemode"});
  common::SaveReader reader;
  const auto read = [&](const std::shared_ptr<const Value>& saved, Integrity integrity) {
    const std::optional<common::SaveReading> reading = reader.Read(saved, integrity, app_);
    EXPECT_TRUE(reading);
    return reading ? reading->whole : false;
  };

  auto saved = std::make_shared<const Value>(whole);
  EXPECT_TRUE(read(saved, Integrity::Intact));
  EXPECT_TRUE(read(saved, Integrity::Intact));
  EXPECT_FALSE(read(saved, Integrity::Damaged));
  EXPECT_TRUE(read(saved, Integrity::Intact));
  EXPECT_FALSE(read(std::make_shared<const Value>(lacking), Integrity::Unknown)) << "an older file, without a sum";
  EXPECT_TRUE(read(saved, Integrity::Intact));
  for (int round = 0; round < 8; ++round) {
    saved.reset();  // so that the next is often made where the last one was
    saved = std::make_shared<const Value>(round % 2 ? whole : lacking);
    EXPECT_EQ(read(saved, Integrity::Unknown), round % 2 == 1) << round;
  }
}

}  // namespace
