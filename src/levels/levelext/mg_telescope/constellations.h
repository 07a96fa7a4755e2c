#pragma once

#include "levels/kit/puzzle.h"
#include "levels/levelext/mg_telescope/rules.h"

namespace levelext {

// The minigame at the central hall's telescope.
class Constellations final : public kit::Puzzle<TelescopeBoard> {
 public:
  Constellations(Level& level, kit::Ending ending);

 private:
  void Build() override;
  void Draw() override;
  void Reset() override;

  void StarClick(int star);
  void ChangePage();
  void StartOver();
};

}  // namespace levelext
