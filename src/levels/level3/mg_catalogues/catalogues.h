#pragma once

#include "levels/kit/puzzle.h"
#include "levels/level3/mg_catalogues/rules.h"

namespace level3 {

// The second floor's catalogue: each title from the pile belongs on one drawer.
class Catalogues final : public kit::Puzzle<CataloguesBoard> {
 public:
  Catalogues(Level& level, kit::Ending ending);

 private:
  void Build() override;
  void Draw() override;
  void Skip() override;
  void Won() override;

  void StartDrag(int title);
  void DragDrop(int title);
  void FlyBack(int title);

  Obj Loose(int title) const { return obj(Join("spr_catalogues_get_title_", title)); }
  Obj Standing(int title) const { return obj(Join("spr_catalogues_push_title_", title)); }
  Obj Slot(int title) const { return obj(Join("obj_catalogues_use_title_", title)); }
};

}  // namespace level3
