#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/obj.h"
#include "platform/string_map.h"

namespace platform {

class Platform;

// Turns the arguments of a scene file's binding, such as press="GotoZz zz_trunk under_frame", into a handler. It runs
// when the file loads, and throws std::invalid_argument with the reason when the arguments do not fit.
using ActionBinder = std::function<Handler(std::span<const std::string> arguments)>;

struct TreeOptions {
  // Rewrites each object name and action argument, so that one file can give a second tree. Resources keep their paths.
  std::function<std::string(std::string_view name)> rename;
  // Objects for which this holds, by their name in the file, are left out with their children.
  std::function<bool(std::string_view name)> omit;
  // Binds the actions that nobody has defined, for tools that load a file without the game.
  ActionBinder unknown_action;
};

struct LevelRequest {
  std::string level;  // empty at launch
  std::optional<std::string> parameter;
};

// Loads the modules' object trees, and takes the game from level to level.
class ModuleLoader {
 public:
  explicit ModuleLoader(Platform& platform);
  ~ModuleLoader();

  // The actions that scene files may bind; they last for the level.
  void DefineAction(std::string_view name, ActionBinder binder);

  // Builds the objects of the scene file at the module path ("assets/interface/int_lock" reads int_lock.xml there),
  // and gives the first tree's root. Every tree of the file starts detached. A bad file throws LoadError, and leaves
  // no object behind.
  Obj LoadTree(std::string_view module_path, const TreeOptions& options = {});

  // Starts reading the shared art (assets/art), which every scene file may draw on, on a thread of its own, so that the
  // first file loaded finds it read. Its pictures and faults are the same as when that file reads it itself.
  void ReadSharedArtAhead();

  // Hands the shared art to the pictures now, waiting for it if it is being read, rather than at the first file loaded;
  // throws its fault as that file would, and once.
  void TakeSharedArt();

  // Starts reading the scene files at these module paths, and writing out their templates, on threads of their own
  // and in this order, so that LoadTree finds them ready: a chapter's files are read side by side while the game's
  // thread builds the first. It gives the same objects and faults as LoadTree alone. What the level has not loaded by
  // its end, or by the next call, is dropped.
  void ReadAhead(std::span<const std::string> module_paths);

  // The small pictures that borrow this tree's file and have been drawn are drawn again from the tree as it now stands,
  // with what has been taken from it or changed in it; each is painted again when it next shows.
  void RedrawBorrowedFrom(const Obj& tree);

  // Happens once the current call into the game has returned. The last request wins.
  void SwitchLevel(LevelRequest request);
  bool IsLevelLoading() const;

  // Makes the level layer inactive, and holds flights.
  void SetLevelPaused(bool paused);
  bool IsLevelPaused() const;

  // For the platform, which carries the switch out.
  bool IsSwitchPending() const;
  std::optional<LevelRequest> TakeLevelRequest();
  void SetLevelLoading(bool loading);
  // Forgets the level's actions and its pause.
  void Clear();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform
