#include "levels/level3/level3.h"

#include "levels/kit/chapter_start.h"
#include "levels/level3/level3_inv/inventory.h"
#include "levels/level3/rm_infrontoflaboratory/forecourt.h"
#include "levels/level3/rm_secondfloor_3/second_floor.h"
#include "levels/level3/rm_warehouse/warehouse.h"
#include "levels/level3/rm_yard_3/yard.h"
#include "levels/menu/menu.h"

namespace level3 {

void Start(Level& level, const std::optional<std::string>& parameter) {
  ChapterTables tables{.level = "level3", .start_room = "rm_infrontoflaboratory", .inventory = Make<Inventory>};
  tables.rooms = {
      Make<Forecourt>,
      Make<Yard>,
      Make<Warehouse>,
      Make<SecondFloor>,
  };
  tables.menu_rooms = menu::ChapterPages();
  tables.progress_names_room = ProgressTable();
  StartChapter(level, std::move(tables), parameter, {.phone = true});
}

}  // namespace level3
