#pragma once

#include "levels/kit/puzzle.h"
#include "levels/level1/level1_inv/toolbox_rules.h"

namespace level1 {

// The sliding puzzle under the toolbox's cover. A flick of a piece is one move.
class ToolboxPuzzle final : public kit::Puzzle<ToolboxBoard> {
 public:
  explicit ToolboxPuzzle(Level& level);

 private:
  void Build() override;
  void Draw() override;
  void Skip() override { OpenTheBox(); }

  void DragDrop(int piece);
  void Move(int piece, ToolboxBoard::Cell step);
  kit::Step PushBarrier(const ToolboxBoard::Attempt& attempt) const;
  void OpenTheBox();
  Vec2 Centre(ToolboxBoard::Cell cell) const;

  Vec2 start_coords_;  // of the pointer, as the drag began
};

}  // namespace level1
