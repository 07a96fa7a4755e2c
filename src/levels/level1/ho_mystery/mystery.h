#pragma once

#include "levels/kit/search.h"

namespace level1 {

// The cabinet behind the study's hatch: ten items go back to their places, and then a key opens the casket.
class Mystery : public kit::Search {
 public:
  Mystery(Level& level, kit::Ending ending);

 private:
  void Build() override;
  void Restore() override;
  void AfterFind(const std::string& item) override;
  void OfferKey();
};

}  // namespace level1
