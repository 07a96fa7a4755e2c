#pragma once

#include <array>

#include "levels/kit/puzzle.h"
#include "levels/level1/mg_doors/rules.h"

namespace level1 {

// The minigame on the door of the entrance hall.
class Doors final : public kit::Puzzle<DoorsBoard> {
 public:
  Doors(Level& level, kit::Ending ending);

 private:
  // Where an element sits on the ring, as the scene file has it.
  struct Seat {
    Vec2 pos;
    double ang = 0;
  };

  void Build() override;
  void Draw() override;
  void Open() override { OpenSecondStageIfDue(); }
  void Reset() override;
  void Skip() override;
  std::string GetInfo() const override { return board_.win_first ? "second" : "first"; }

  void Bind(const Obj& object, const Obj& highlight, Callback press);
  void TurnRing(DoorsBoard::Direction direction);
  void TurnRingAtRandom();
  void PushElement(int element);
  void OpenSecondStageIfDue();
  void Scramble();
  void TurnChip(int chip);

  Obj Element(int element, std::string_view part = {}) const { return obj(Join("spr_doors_element_", element, part)); }
  Obj Hole(int element) const { return Element(element, "_clone"); }
  Obj Chip(int chip) const { return obj(Join("spr_doors_mg_second_mg", chip)); }

  std::array<Seat, DoorsBoard::ELEMENTS> seats_;
};

}  // namespace level1
