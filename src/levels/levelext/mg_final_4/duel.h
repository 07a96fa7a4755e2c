#pragma once

#include "levels/kit/puzzle.h"
#include "levels/levelext/mg_final_4/rules.h"

namespace levelext {

// The minigame that ends the bonus chapter: the fight with the agent in the hall of mind power.
class Duel final : public kit::Puzzle<DuelBoard> {
 public:
  Duel(Level& level, kit::Ending ending);

 private:
  void Build() override;
  DuelBoard Fresh() override;
  void Draw() override;
  void PreOpen() override;
  void Open() override;
  void Reset() override;

  DuelBoard Dealt(int blocks_won) const;
  void BindPoint(int block, int point);
  void DrawBlock();
  void ShowRoute();
  void OnClick(int point);
  void WinBlock();
  void PlayVictory();

  bool first_visit_ = false;
};

}  // namespace levelext
