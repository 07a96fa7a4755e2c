#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "levels/common/module.h"

namespace common_impl {

// A room in which the lens reveals hidden points. Finding them all leads to a puzzle, and that to a closing scene.
struct LoupeRoom {
  std::string cur_event;  // the flag that the room marks once the points are found
  int points_count = 2;
  Callback on_points_found;
  Callback loupe_mmg_start;
  Callback play_closing_scene;
};

// A search with a lens that is dragged across the room. It needs the magnifier overlay, which no chapter adds so far.
// Rooms are named without "rm_".
class Loupe : public Module {
 public:
  using Module::Module;

  // Set by the overlay widget.
  Callback show_overlay;
  Callback hide_overlay;
  std::map<std::string, LoupeRoom, std::less<>> list;
  std::map<std::string, int, std::less<>> funlist;  // rooms whose hidden pictures show through the lens, and how many

  // The handlers of the dragged device.
  void LoupeStartDrag();
  void LoupeDrag();
  void LoupeDragDrop();

  void LoupeSetCounter(const std::string& room);
  // Resumes the shown room's puzzle or its closing scene, if it has come that far.
  void LoupeMgCheck();
  void LoupeMgStart();
  // Restores found points and puzzles after a load.
  void LoupeSave();

 private:
  std::string ShownRoom() const;
  const LoupeRoom* Find(std::string_view room) const;
  int FoundPoints(const std::string& room) const;
  void LoupeEventCheck(const std::string& room);
  void RevealPoint(const std::string& room, int point);
  void ResetPoint(const std::string& room, int point);
  void ShowLens(bool large);
  void ShowCounter(bool shown);
  void StopDrag();
  void EnterPuzzle(const std::string& room);

  bool loupe_drag_stop_ = false;  // the game has stopped the drag, and the overlay is to stay
  std::set<int> revealing_;
};

}  // namespace common_impl
