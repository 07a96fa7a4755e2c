#pragma once

#include "levels/kit/room.h"

namespace level3 {

// Where the order keeps its specimens, and the old man whom it holds captive.
class SamplesStorage final : public kit::Room {
 public:
  explicit SamplesStorage(Level& level);

 private:
  void Build() override;
  void AddStory();
  void AddPoster();
  void AddTerrarium();
  void AddPress();
  void AddCabinet();
};

}  // namespace level3
