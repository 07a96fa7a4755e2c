#pragma once

#include "levels/kit/puzzle.h"
#include "levels/level1/rm_entrancehall/orrery.h"

namespace level1 {

// The model of the solar system seen from above. Dragging a planet turns its ring about the sun.
class Planetary final : public kit::Puzzle<Orrery> {
 public:
  // `won` runs once the flag is done.
  Planetary(Level& level, kit::Script won);

  void Build() override;
  void Skip() override;
  void PreOpen() override;
  void PreClose() override;

 private:
  void Draw() override;
  void Won() override { Run(won_); }

  void StartDrag(int ring);
  void Drag(int ring);
  void Drop(int ring);
  void Ratchet(int ring);
  double PointerBearing(int ring) const;
  void TurnHome(double seconds, Callback on_end);

  kit::Script won_;
  double bearing_ = 0;  // at the drag's last step
  bool ratcheting_ = false;
  bool open_ = false;
};

}  // namespace level1
