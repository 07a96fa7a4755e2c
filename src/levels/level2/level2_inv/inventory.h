/*
 * Gathers the chapter's compound items in one class, whose Build() calls one Add method for each
 * of them; a new item needs its method declared here and called there.
 */
#pragma once

#include "levels/kit/compound_items.h"

namespace level2 {

// Chapter 2's compound items, a file each.
class Inventory final : public kit::CompoundItems {
 public:
  explicit Inventory(Level& level) : CompoundItems(level, "level2_inv") {}

 private:
  void Build() override {
    AddSack();
    AddCrystalBall();
    AddHypnosisSymbol();
    AddKeysCase();
    AddGarageController();
    AddFigurine();
  }

  void AddSack();
  void AddCrystalBall();
  void AddHypnosisSymbol();
  void AddKeysCase();
  void AddGarageController();
  void AddFigurine();
};

}  // namespace level2
