#pragma once

#include "levels/kit/search.h"

namespace level3 {

// The finale: the strip shows one thing at a time to use against the monster, and the view closes in with every hit.
class Superfight final : public kit::Search {
 public:
  Superfight(Level& level, kit::Ending ending);

 private:
  void Build() override;
  void Press(const std::string& task, const std::string& object) override;
  void Restore() override;
};

}  // namespace level3
