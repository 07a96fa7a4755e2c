#pragma once

#include "levels/kit/room.h"

namespace level1 {

// The top of the observatory, where ultraviolet light ends the chapter.
class Tower final : public kit::Room {
 public:
  explicit Tower(Level& level);

 private:
  void Build() override;
};

}  // namespace level1
