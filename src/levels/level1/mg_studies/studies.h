#pragma once

#include <optional>

#include "levels/kit/puzzle.h"
#include "levels/level1/mg_studies/rules.h"

namespace level1 {

// The minigame on the study door. In the story it starts once the photo of its solution has been put up beside it.
class Studies final : public kit::Puzzle<StudiesBoard> {
 public:
  Studies(Level& level, kit::Ending ending);

 private:
  void Build() override;
  void Draw() override;
  StudiesBoard Fresh() override { return StudiesBoard::Start(board_.hard); }

  void AddPhoto();
  void BindChip(int chip);
  void Flick(int chip, Vec2 by);
  void SwitchDifficulty(bool hard);
  void Highlight(int chip);

  Obj Chip(int chip) const { return obj(Join("spr_studies_", chip)); }
  Obj Glow(int chip) const { return obj(Join("spr_studies_add_button_", chip)); }
  Obj Marker(int cell) const { return obj(Join("obj_studies_pos_", cell)); }

  std::optional<Vec2> drag_start_;  // until the drag has made its move
};

}  // namespace level1
