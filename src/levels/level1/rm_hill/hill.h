#pragma once

#include "levels/kit/room.h"

namespace level1 {

// Where the story starts: a car stranded before the observatory's locked gates.
class Hill final : public kit::Room {
 public:
  explicit Hill(Level& level);

 private:
  void Build() override;
  void AddStory();
  void AddTrunk();
  void AddRiver();
  void AddCabin();
  void AddCabinNote(kit::Zone& cabin);
  void AddSidewalk();
  void AddGates();

  void FishGo();
  void Blink();

  bool cabin_note_open_ = false;
};

}  // namespace level1
