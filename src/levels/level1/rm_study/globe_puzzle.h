#pragma once

#include "levels/kit/puzzle.h"
#include "levels/level1/rm_study/globe_rules.h"

namespace level1 {

class GlobePuzzle final : public kit::Puzzle<GlobeBoard> {
 public:
  explicit GlobePuzzle(Level& level);

  // The badge with the number of stars that are left.
  void ShowCounter();

 private:
  void Build() override;
  void Draw() override;
  void Reset() override;
  void Skip() override { OpenGlobe(); }
  void PreOpen() override;
  void PreClose() override;
  void Won() override;

  void Turn();
  void DragSlider();
  void DropSlider();
  void Prick();
  void RemoveStar(int star);
  void OpenGlobe();

  double drag_x_ = 0;  // the handle's, at the last step of the drag
};

}  // namespace level1
