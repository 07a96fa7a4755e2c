#pragma once

#include "levels/kit/puzzle.h"
#include "levels/level3/mg_safes/rules.h"

namespace level3 {

// The lock of the basement's safe. A chip at rest is the child of its cell or tray slot.
class Safes final : public kit::Puzzle<SafesBoard> {
 public:
  Safes(Level& level, kit::Ending ending);

 private:
  void Build() override;
  void Draw() override;
  void Reset() override;
  void Skip() override;
  void Won() override;

  void ShowInfo(int chip);
  void HideInfo(int chip);
  void ItemStartDrag(int chip);
  void ItemDrop(int chip);
  Obj PutDown(int chip);
  void CheckAll();

  Obj Chip(int chip) const { return obj(Join("spr_safes_chip_", chip)); }
  Obj Highlight(int chip) const { return obj(Join("spr_safes_chip_", chip, "_add")); }
  Obj Cell(int cell) const { return obj(Join("obj_safes_field_", cell)); }
  Obj Light(int cell) const { return obj(Join("spr_safes_field_", cell, "_true")); }
  Obj Slot(int slot) const { return obj(Join("obj_safes_house_", slot)); }

  int prev_cell_ = 0;    // of the chip being dragged; 0 when it came from the tray
  bool chimed_ = false;  // since the last drop
};

}  // namespace level3
