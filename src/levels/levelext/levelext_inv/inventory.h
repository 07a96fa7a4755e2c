/*
 * Declares the class whose Build() sets up five compound items, one method for each; a new item
 * needs its own method and a call there.
 */
#pragma once

#include "levels/kit/compound_items.h"

namespace levelext {

// The bonus chapter's compound items.
class Inventory final : public kit::CompoundItems {
 public:
  explicit Inventory(Level& level) : CompoundItems(level, "levelext_inv") {}

 private:
  void Build() override {
    AddHook();
    AddCover();
    AddPencilCase();
    AddStarCassette();
    AddEnvelope();
  }

  void AddHook();
  void AddCover();
  void AddPencilCase();
  void AddStarCassette();
  void AddEnvelope();
};

}  // namespace levelext
