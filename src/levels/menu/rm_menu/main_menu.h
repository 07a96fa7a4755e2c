#pragma once

#include <string_view>

#include "levels/menu/page.h"

namespace menu {

// The hub of the menu level, with the sub-menu behind its gear.
class MainMenu : public Page {
 public:
  explicit MainMenu(Level& level) : Page(level, "rm_menu") {}

  void Init() override;
  void PreOpen() override;
  void Open() override;
  void PreClose() override;
  void Close() override;
  bool BackPressed() override;
  void GDPRDeleteData() override;

 private:
  void BindButtons();
  // The button stays enlarged for a moment in which nothing else can be pressed; then the action runs.
  void PressSlowly(std::string_view button, Callback action);
  void MoreGames();

  void openGearSubMenu();
  void closeGearSubMenu();
  void ShowSubMenu(bool shown);

  void gearOverAngle();
  void BackAnim();

  bool sub_menu_active_ = false;
  Vec2 drift_{-0.5, 0};  // glides towards the pointer's offset from the centre, as a share of the screen
};

}  // namespace menu
