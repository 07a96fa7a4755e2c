#pragma once

#include "levels/kit/search.h"

namespace level3 {

// The poster in the sample storage: a strip of its eleven parts, and then what it has been hiding.
class Posters final : public kit::Search {
 public:
  Posters(Level& level, kit::Ending ending);

 private:
  void Build() override;
  void Press(const std::string& task, const std::string& object) override;
  void AfterFind(const std::string& task) override;
  void Restore() override;
};

}  // namespace level3
