#pragma once

#include "levels/menu/collection_page.h"

namespace menu {

// An award for each achievement, lit when it has been earned.
class AchievementsPage : public CollectionPage {
 public:
  explicit AchievementsPage(Level& level);

  void Init() override;
  void HidePage() override;

 private:
  void ShowProfile() override;
  void ShowWindow(const Obj& award, std::string_view achievement);
  void HideWindow();
};

}  // namespace menu
