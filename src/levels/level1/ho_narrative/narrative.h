#pragma once

#include "levels/kit/search.h"

namespace level1 {

// The astronomer's desk: a dictaphone names the things to find, one at a time.
class Narrative : public kit::Search {
 public:
  Narrative(Level& level, kit::Ending ending);

  bool HoHintShow() override;

 private:
  void Build() override;
  void Begin() override { ShowTask(); }
  void Restore() override;
  void AfterFind(const std::string&) override { ShowTask(); }

  void AddStars();
  // Empty once all are found.
  std::string CurrentTask() const;
  void ShowTask();
  void SetTask();
};

}  // namespace level1
