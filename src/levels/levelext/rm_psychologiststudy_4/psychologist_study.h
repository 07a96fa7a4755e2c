#pragma once

#include "levels/kit/room.h"

namespace levelext {

// Dr. Stone's sealed study, where the commander of the police asks for help with the evidence. It is left for good.
class PsychologistStudy final : public kit::Room {
 public:
  explicit PsychologistStudy(Level& level);

 private:
  void Build() override;
  void AddFilms();
  void AddCommander();
};

}  // namespace levelext
