#pragma once

#include <string>
#include <string_view>

#include "levels/common/module.h"

// Every search and minigame is played twice over, by the same class: in the story, and again in the mystery room.
namespace kit {

enum class Ending { Story, Replay };

// The name that a search's or puzzle's objects and flags are built from: "doors" in the story, "doors_scr" in a replay.
class Stem {
 public:
  Stem(std::string story_name, Ending ending);

  bool is_replay() const { return ending_ == Ending::Replay; }
  const std::string& name() const { return name_; }
  // For asset paths and text ids, which take no suffix.
  const std::string& story_name() const { return story_name_; }
  std::string win_flag() const { return "win_" + name_; }

  // What an object or flag of the story is called here: in a replay "spr_doors_ring" is "spr_doors_scr_ring". Text ids,
  // and names that do not carry the stem right after their prefix, stay as they are.
  std::string Rename(std::string_view story_object) const;

  // Builds the story's tree of `location` ("mg_doors") from the folder of `chapter` ("level1"). A replay's is renamed
  // and has no exit gates.
  Obj LoadTree(const CoreModule& module, std::string_view chapter, std::string_view location) const;

 private:
  std::string story_name_;
  Ending ending_;
  std::string name_;
};

inline constexpr std::string_view HUB = "rm_mysteryroom";

// The ends of a replay: they count the win and return to the hub, and name the replay to the hub. As the hub opens it
// calls that replay's Location::Reset with an empty flag, which asks for the full reset.
void EndSearchReplay(const CoreModule& module, const Stem& stem);
void EndPuzzleReplay(const CoreModule& module, const Stem& stem);

}  // namespace kit
