#pragma once

#include "levels/kit/room.h"

namespace level1 {

// The astronomer's study: a star globe, a hatch under the carpet, locked shelves and a desk with a secret door.
class Study final : public kit::Room {
 public:
  explicit Study(Level& level);

 private:
  void Build() override;
  void AddStarGlobe();
  void AddHatch();
  void AddShelving();
  void AddDesk();

  void StartCrow();

  bool crow_ = false;  // it is awaited, or sits in the window
};

}  // namespace level1
