#pragma once

#include <string>
#include <string_view>

#include "platform/value.h"
#include "shared/module.h"
#include "shared/profile_state.h"

namespace common {

// How a profile's save came back.
enum class LoadOutcome {
  Whole,
  Mended,      // in part: its file is kept before it is replaced, and the player is to be told
  Unreadable,  // not at all: its file is kept, and the player is to be told
  Missing,     // the list names it, but there is no file: the player is to be told, but there is nothing to keep
  Foreign,     // whole, but the file says that it is another profile's: it is kept, and the player is to be told
};

// Makes a profile current, and loads, resets and saves its state.
class Profiles : public CoreModule {
 public:
  using CoreModule::CoreModule;

  // Puts the defaults in memory. They belong to no profile, so no save can store them over somebody's progress.
  void ProfileInit();
  // Rebuilds a story's slot, keeping only whether it was won. Saves nothing.
  void ProgressReset(ProgressType type);

  // Makes the profile current and runs the check.
  void ProfileSet(std::string_view name);
  // Makes the profile current and stores the defaults for it, without reading its save.
  void ProfileSetFresh(std::string_view name);
  // Loads and applies the store's current profile. Without one it leaves the defaults in memory and opens the dialog
  // that leads on; a damaged save, or a damaged list, is told of in a notice that names the profile.
  void ProfileCheck();
  // The profile check of the start-up. Damaged settings are told of first, and the check follows the answer.
  void StartUpCheck();
  // The answer to the notice of damaged settings: the file is kept and replaced, and the profile check follows.
  void SettingsTold();
  // What a profile that is added is first saved with.
  platform::Value NewSave();

  // Replaces the state in memory by what can be read of the current profile's save. Nothing changes when nothing can.
  LoadOutcome Load();
  // Stores the state in memory for the profile that it belongs to. StorageWarning tells of a failed write.
  void Save();

 private:
  ProfileState Fresh();
  void TellUnsaved();
  void ResetState(std::string owner);
};

// What a new profile starts with.
ProfileState NewProfileState();

// Without leading and trailing blanks.
std::string ProfileNameTrim(std::string_view name);

}  // namespace common
