#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/obj.h"
#include "shared/names.h"

// What passes between a search and the widgets that serve it.

// One line of the task list, which has room for twelve. The search supplies the text "tsk_<scene>_<name>", of two or
// three words. A search that shows pictures instead brings a group "obj_<scene>_taskpanel" and needs no texts. The
// group's origin is the middle of the strip, and it has 640 by 80 units to fill.
struct HoTask {
  std::string name;     // the task id once the list is shown
  int count = 1;        // once the list is shown, what was still to find on entry
  bool marked = false;  // behind an extra step
  // Chains of objects that a hint shows together. The first chain that starts with a live object is taken.
  std::vector<std::vector<std::string>> hint;
  int collected = 0;  // since the list was shown
  bool completed = false;
};

inline std::string TaskPanelGetTaskId(std::string_view scene_name, std::string_view task) {
  return Join("tsk_", scene_name, "_", task);
}

// One item of the item panel. The search keeps its items, pictures of up to 84 units, in a group "obj_<scene>_items",
// which the panel takes out of the scene. An item's own drop handler tests the target, and its hover handlers run too.
// While it is in the panel, "itm_x" stands in the slot group "hub_int_itempanel_x".
struct HoPanelItem {
  std::string name;
  std::string hint;  // the target; it can be hinted at while it takes input
};

// One task of a small search. Its text is "tsk_<host>_<name>".
struct MiniHoTask {
  std::string name;
  int count = 1;
};

// Where a hint mark is shown. An object has one mark at a time.
struct HoHintPoint {
  double pos_x = 0;
  double pos_y = 0;
  std::string obj_name;
  bool itempanel = false;  // the mark scrolls the item panel to its object and rides on it

  static HoHintPoint At(const platform::Obj& object, bool itempanel = false) {
    const platform::Vec2 pos = object.ScreenPos();
    return {pos.x, pos.y, object.name(), itempanel};
  }
};

struct Command_Effect_ShowHoHint {
  std::vector<HoHintPoint> hint;
};

// The task header's tabs move the two bars by one step of depth each.
struct Command_TaskPanel_IncreaseZ {};
struct Command_TaskPanel_DecreaseZ {};
struct Command_Inventory_IncreaseZ {};
struct Command_Inventory_DecreaseZ {};
