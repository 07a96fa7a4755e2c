#pragma once

#include "levels/kit/puzzle.h"
#include "levels/levelext/mg_cupboard/rules.h"

namespace levelext {

// The minigame that opens the cupboard in the scientist's study.
class CupboardLock final : public kit::Puzzle<CupboardBoard> {
 public:
  CupboardLock(Level& level, kit::Ending ending);

 private:
  void Build() override;
  void Draw() override;
  void PreOpen() override { ApplyPerformanceMode(); }
  void Skip() override { TurnLock(); }

  void ApplyPerformanceMode();
  void BindButton(std::string_view name, Direction way);
  void ButtonClick(Direction way);
  void LightTargets();
  void TurnLock();
};

}  // namespace levelext
