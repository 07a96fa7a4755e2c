#pragma once

#include "levels/kit/puzzle.h"
#include "levels/level2/mg_wall/rules.h"

namespace level2 {

// The lock of the stash in the nursery's wall.
class Wall final : public kit::Puzzle<WallBoard> {
 public:
  Wall(Level& level, kit::Ending ending);

 private:
  void Build() override;
  void Draw() override;
  void PreOpen() override;
  void Skip() override { CloseLastStage(); }
  void Won() override;

  void Turn(int ring);
  void CheckWin(int ring);
  void ChangeLevel(kit::Script change);
  void CloseLastStage();
  void HideStages() const;
};

}  // namespace level2
