#pragma once

#include "levels/kit/compound_items.h"

namespace level1 {

// Chapter 1's compound items.
class Inventory final : public kit::CompoundItems {
 public:
  explicit Inventory(Level& level) : CompoundItems(level, "level1_inv") {}

 private:
  void Build() override {}
};

}  // namespace level1
