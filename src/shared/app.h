#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/message_bus.h"
#include "platform/platform.h"
#include "shared/level_parts.h"
#include "shared/profile_state.h"
#include "shared/save_reader.h"

class Level;

namespace common {
class CoreMessages;
class StorageWarning;
}  // namespace common

// A level's start module: adds its widgets and hands its locations to the core.
using LevelStart = std::function<void(Level& level, const std::optional<std::string>& parameter)>;
// The levels that can be started, by name: "menu", "level1" and so on.
using LevelCatalog = std::map<std::string, LevelStart, std::less<>>;

// A chapter of a story, with the flags of its progress table in their order, and what each needs done first. A
// story's chapters are listed in the order of play: a damaged save goes on in the chapter that its flags show, with
// what its done flags needed done too.
struct StoryFlag {
  std::string name;
  std::vector<std::string> needs;
};
struct StoryChapter {
  std::string level;
  ProgressType type = ProgressType::Std;
  std::vector<StoryFlag> flags;
};
using StoryChapters = std::vector<StoryChapter>;

// The game for one run of the application. It holds what outlasts a level.
class App final : public platform::Game {
 public:
  // `parts` makes what the layers above the core add to each level.
  App(platform::Platform& platform, LevelCatalog levels, LevelPartsMaker parts, StoryChapters stories = {});
  ~App() override;

  void Start(const platform::LevelRequest& request) override;
  void AfterTick() override;
  void EndLevel() override;

  platform::Platform& platform() const { return platform_; }
  bool HasChapter(std::string_view name) const { return name != "menu" && levels_.contains(name); }
  const StoryChapters& stories() const { return stories_; }
  Level* level() const { return level_.get(); }  // null between levels

  // For a change: a tick that asks for it is followed by a checkpoint.
  ProfileState& state() {
    state_touched_ = true;
    return state_;
  }
  // For reading alone, which needs no checkpoint.
  const ProfileState& read_state() const { return state_; }
  // `owner` is the profile that the state is saved for; with an empty one it is never saved. `its_save`, when given, is
  // what the store holds for the profile, and equal to the state's values.
  void ReplaceState(ProfileState state, std::string owner, const std::shared_ptr<const platform::Value>& its_save = {});
  void SaveState();
  // Outlasts the levels, each of which reads the save at its start.
  common::SaveReader& save_reader() { return save_reader_; }
  // Whether a press could reach the menu button, or the box of a won search waits for one. Only then is the state one
  // that a save can be rebuilt from.
  bool IsBetweenActions() const;
  // Takes the state back to before the action under way, for a level that is about to end. The difficulty stays.
  void AbandonAction();

 private:
  bool WaitsForExpansionData();
  void OnClosing();
  void OnScriptError(const std::string& what);
  void TakeCheckpoint();

  platform::Platform& platform_;
  LevelCatalog levels_;
  LevelPartsMaker make_parts_;
  StoryChapters stories_;
  ProfileState state_;
  std::string owner_;
  // The state as it last stood between two actions. Leaving in the middle of one stores this.
  ProfileState checkpoint_;
  bool state_touched_ = false;  // since the checkpoint
  common::SaveReader save_reader_;
  // While set, the checkpoint's values are those of `saved_`: what the store held after the last save that it took,
  // or the save that a reading gave back value for value. That is not kept alive here: once the store has let it go,
  // the next save makes its values again.
  bool checkpoint_saved_ = false;
  std::weak_ptr<const platform::Value> saved_;
  std::unique_ptr<Level> level_;
  std::unique_ptr<common::CoreMessages> messages_;
  std::unique_ptr<common::StorageWarning> storage_warning_;
  std::vector<platform::Subscription> subscriptions_;
};
