#pragma once

#include "levels/kit/compound_items.h"

namespace level3 {

// Chapter 3's compound items.
class Inventory final : public kit::CompoundItems {
 public:
  explicit Inventory(Level& level) : CompoundItems(level, "level3_inv") {}

 private:
  void Build() override {
    AddDrawerWithHandle();
    AddBackpack();
    AddPole();
    AddHose();
    AddCase();
    AddFolder();
    AddDrill();
  }

  // Two parts each.
  void AddDrawerWithHandle();
  void AddBackpack();
  void AddPole();
  // One part, or presses alone.
  void AddHose();
  void AddCase();
  void AddFolder();
  void AddDrill();
};

}  // namespace level3
