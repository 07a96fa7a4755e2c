#pragma once

#include "levels/kit/compound_items.h"

namespace level3 {

// Chapter 3's compound items.
class Inventory final : public kit::CompoundItems {
 public:
  explicit Inventory(Level& level) : CompoundItems(level, "level3_inv") {}

 private:
  void Build() override {}
};

}  // namespace level3
