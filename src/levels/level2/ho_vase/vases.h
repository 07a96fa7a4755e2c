#pragma once

#include <array>

#include "levels/kit/search.h"

namespace level2 {

// Three vases that turn to show either of two faces. Each motif is painted on two of them, and its task is marked
// while no copy that is left faces the player.
class Vases : public kit::Search {
 public:
  Vases(Level& level, kit::Ending ending);

  void SetTasks() override;
  bool HoHintShow() override;

 private:
  void Build() override;
  void Restore() override;
  void Turn(int vase);
  void SetFaceInput(int vase, int face, bool on) const;
  bool IsLeft(const std::string& copy) const;

  std::array<int, 3> faces_{};  // which each vase shows
};

}  // namespace level2
