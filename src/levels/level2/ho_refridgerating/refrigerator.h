#pragma once

#include "levels/kit/search.h"

namespace level2 {

// The kitchen's refrigerator: a word list, with one thing inside an egg and two in a box that the bananas open.
class Refrigerator : public kit::Search {
 public:
  Refrigerator(Level& level, kit::Ending ending);

 private:
  void Build() override;
};

}  // namespace level2
