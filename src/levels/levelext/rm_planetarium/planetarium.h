#pragma once

#include "levels/kit/room.h"

namespace levelext {

// The dome behind the entrance hall, with its projector, the speaker's desk and a coat of arms.
class Planetarium final : public kit::Room {
 public:
  explicit Planetarium(Level& level);

 private:
  void Build() override;
  void AddProjector();
  void AddSpeakersPlace();
  void AddBlazon();
  void StartMeteors();
};

}  // namespace levelext
