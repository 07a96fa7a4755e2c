#pragma once

#include <string>

#include "levels/kit/room.h"

namespace level1 {

// Dr. Stone's consulting room. The story opens here, and comes back once, after the ghost in the entrance hall.
class PsychologistsStudy final : public kit::Room {
 public:
  explicit PsychologistsStudy(Level& level);

 private:
  void Build() override;
  void AddFilms();
  void AddFirstTalk();
  void AddSecondTalk();

  // Three phrases of the doctor's; the press after the second runs `interlude`.
  kit::Step TalkWithDoctor(const std::string& name, kit::Script interlude);
  kit::Step ShowPanel();
  kit::Step BackToTheTalk();
};

}  // namespace level1
