#pragma once

#include "levels/kit/pair_search.h"

namespace level3 {

// Behind the warehouse's tool door: eleven pairs of tools, one under a sticker, and then the drill bit.
class Warehouses final : public kit::PairSearch {
 public:
  Warehouses(Level& level, kit::Ending ending);

 private:
  void Build() override;
  void Begin() override { ShowProgress(); }
  void Restore() override;

  kit::Script Hold(Half half) override;
  kit::Script Match(Half held, Half second) override;
  kit::Script Miss(Half held, Half second) override;

  void TakePair(const Pair& pair);
  void ShowProgress();
  std::string Highlight(Half half) const { return ObjectOf(half) + "_add"; }
};

}  // namespace level3
