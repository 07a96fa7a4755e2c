#pragma once

#include "levels/kit/search.h"

namespace level3 {

// Inside the trailer in the yard: twelve words, two of them behind a drag, and then the key.
class Body final : public kit::Search {
 public:
  Body(Level& level, kit::Ending ending);

 private:
  void Build() override;
  void AfterFind(const std::string& /*task*/) override { ShowKeyIfDue(); }

  void AddButton();
  void AddSyringe();
  void ShowKeyIfDue();
  kit::Step StorySound(std::string_view path) const;
};

}  // namespace level3
