#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "levels/common/module.h"

namespace common_impl {

// Records the finds of a hidden-object scene and completes it. A scene's name has no prefix ("drawer").
class Searches : public Module {
 public:
  using Module::Module;

  // Listens to the end of a search: the reward shown and put away.
  void Init();

  // Starts the scene afresh.
  void InitHo(std::string_view scene);
  // Deletes the objects and items found on earlier visits.
  void ProcessHoStart(std::string_view scene);

  // A marked task stays locked on the list until an extra step in the scene unmarks it.
  void SetMarkedTask(std::string_view scene, std::string_view task);
  void UnmarkTask(std::string_view scene, std::string_view task);
  bool IsMarkedTask(std::string_view scene, std::string_view task) const;
  bool IsUnmarkedTask(std::string_view scene, std::string_view task) const;

  // Finds in the shown scene.
  void HoTaskFind(const std::string& object, const std::string& task, bool no_animation = false);
  // The panel item "itm_x" has been dropped; it belongs on "obj_x" or "obj_x_use".
  void HoItemFind(const std::string& item);
  bool IsFound(std::string_view scene, std::string_view task) const;

  // A list has reported its last find: the completion follows in a second.
  void DialogHo_Show();
  // The player has closed the scene-complete dialog.
  void DialogHo_Hide();
  // Called at a small search's last find, with its zone ("zz_...") or its item ("inv_...").
  void SmallSearchWon(std::string_view host_object);

 private:
  // What has been won, noted at its last find: the player may have moved on by the time it completes.
  struct Won {
    std::string location;
    std::string host_object;  // of a small search; empty for a scene
  };

  void CompleteScene(const std::string& location);
  void CompleteSmallSearch(const Won& won);
  void CheckSpeed();

  std::optional<Won> won_;
};

}  // namespace common_impl
