#pragma once

#include "levels/kit/puzzle.h"
#include "levels/level2/mg_pursue/rules.h"

namespace level2 {

// The chase after the kidnapper. Winning it hands the story over to chapter 3.
class Pursue final : public kit::Puzzle<PursueBoard> {
 public:
  Pursue(Level& level, kit::Ending ending);

 private:
  void Build() override;
  void Draw() override;
  void PreOpen() override;
  void Open() override;
  void PreClose() override;
  void Reset() override;
  void Skip() override { CatchUp(); }
  void Won() override;

  void MoveTo(int point);
  kit::Step Arrive(int point) const;
  Vec2 MarkerPos(int point) const;
  void DrawCounter() const;
  void PlaceButtons(bool mirrored) const;
  void CatchUp();
};

}  // namespace level2
