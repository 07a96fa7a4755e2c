#pragma once

#include "levels/kit/pair_search.h"

namespace levelext {

// The stall in the yard. Twelve lids slide aside, two at a time, and hide six pairs of goods; then the crate turns up.
class Commercial final : public kit::PairSearch {
 public:
  Commercial(Level& level, kit::Ending ending);

 private:
  void Build() override;
  void Begin() override { ShowCount(); }
  void Restore() override;
  bool HoHintShow() override;

  kit::Script Hold(Half half) override;
  kit::Script Match(Half held, Half second) override;
  kit::Script Miss(Half held, Half second) override;

  Vec2 Aside(Half half) const;
  kit::Step Uncover(Half half, std::string_view panel_slot) const;
  kit::Step Cover(Half half) const;
  kit::Step ClearPanel(Half held, Half second) const;
  void ShowCount();

  std::vector<std::array<Vec2, 2>> coords_old_;  // where each pair's lids lie in the scene file
};

}  // namespace levelext
