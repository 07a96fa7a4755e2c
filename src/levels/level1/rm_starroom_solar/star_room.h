#pragma once

#include "levels/kit/room.h"

namespace level1 {

// The alcove off the entrance hall, seen from near. Its star map leads into the constellation search, which frees the
// sun symbol. What the hall shows of it is the hall's own business.
class StarRoomCloseUp final : public kit::Room {
 public:
  explicit StarRoomCloseUp(Level& level);

 private:
  void Build() override;
  void AddMapFragment(const char* flag, const char* item, const char* place, const char* slot);
};

}  // namespace level1
