#pragma once

#include "levels/kit/room.h"

namespace level3 {

// At the foot of the lift shaft: a chemical instrument, a barrel of acid and the safe with the card key.
class Basement final : public kit::Room {
 public:
  explicit Basement(Level& level);

 private:
  void Build() override;
  void AddArrival();
  void AddChemicalInstrument();
  void AddBarrel();
  void AddSafe();
  void AddSafeDoor(kit::Zone& safe);
};

}  // namespace level3
