#pragma once

#include "levels/kit/search.h"

namespace level2 {

// The garage of the house: twelve things, found by their silhouettes.
class Garage : public kit::Search {
 public:
  Garage(Level& level, kit::Ending ending);

 private:
  void Build() override;
};

}  // namespace level2
