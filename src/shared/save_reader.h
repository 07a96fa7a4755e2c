#pragma once

#include <memory>
#include <optional>

#include "platform/stored_file.h"
#include "platform/value.h"
#include "shared/profile_state.h"

class App;

namespace common {

struct SaveReading {
  ProfileState state;
  // Everything was understood, and each story goes on where the save says. Otherwise the file is kept before it is
  // replaced, and the player is told.
  bool whole = true;
  // Whole, and the state's values are the save's, value for value: saved again unchanged, it is the same save.
  bool exact = false;
};

// Reads a save as far as it makes sense: what has the right shape is kept, and the defaults of a new profile fill in
// the rest. A story whose chapter is lost or unknown, or in a save that is damaged or has no sum lies behind its flags
// or ahead of them (but for the chapter that the last step of theirs hands over to), goes on in the chapter that its
// flags show; and
// what the begun flags of a damaged save needed is done. Nothing when not even that can be made of it.
//
// An intact file is the game's own: one from an older game may lack what is new, which the defaults fill in. A file
// from before the files had sums is whole only when it holds exactly what the game would write, every flag that it
// has begun has what the flag needs done, and its chapters agree with their flags.
std::optional<SaveReading> ReadSave(const platform::Value& saved, platform::Integrity integrity, const App& app);

// Reads saves as ReadSave does, and keeps what it made of the last one. Every level's start reads the save again, and
// most often it is the very object that the store gave before, as a save that writes nothing keeps it. What a reading
// makes depends only on the save, its integrity and the game's stories and chapters, which stay as they are while the
// game runs; so the same object read with the same integrity is given the same reading without reading it again. A save
// made or read anew is another object, and is read, and checked, in full.
class SaveReader {
 public:
  std::optional<SaveReading> Read(const std::shared_ptr<const platform::Value>& saved, platform::Integrity integrity,
                                  const App& app);

 private:
  // Not kept alive by this: once the store lets it go, nothing can be the same object again.
  std::weak_ptr<const platform::Value> saved_;
  platform::Integrity integrity_ = platform::Integrity::Intact;
  std::optional<SaveReading> reading_;
};

}  // namespace common
