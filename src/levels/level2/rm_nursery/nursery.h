#pragma once

#include "levels/kit/room.h"

namespace level2 {

// Where the child is taken, and the chapter ends with a climb out of the window.
class Nursery final : public kit::Room {
 public:
  explicit Nursery(Level& level);

 private:
  void Build() override;
  void AddStory();
  void AddPhoneCall();
  void AddCage();
  void AddSynthesiser();
  void AddWindow();
  void AddBanner();
  void AddStashDoor(kit::Zone& banner);
};

}  // namespace level2
