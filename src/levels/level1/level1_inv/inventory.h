/*
 * Gathers the chapter's compound items in one class, whose Build registers the close-ups one after
 * another through a private method for each item.
 */
#pragma once

#include "levels/kit/compound_items.h"

namespace level1 {

// Chapter 1's compound items, a file each.
class Inventory final : public kit::CompoundItems {
 public:
  explicit Inventory(Level& level) : CompoundItems(level, "level1_inv") {}

 private:
  void Build() override {
    AddToolbox();
    AddLighter();
    AddAstronomersAmulet();
    AddLantern();
    AddWaistBag();
    AddCamera();
    AddSmallChest();
    AddUltravioletResource();
  }

  void AddToolbox();
  void AddLighter();
  void AddAstronomersAmulet();
  void AddLantern();
  void AddWaistBag();
  void AddCamera();
  void AddSmallChest();
  void AddUltravioletResource();
};

}  // namespace level1
