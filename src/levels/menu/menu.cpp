#include "levels/menu/menu.h"

#include "levels/menu/rm_intro/intro.h"
#include "levels/menu/rm_menu/main_menu.h"
#include "shared/core.h"
#include "shared/interface/interface.h"
#include "shared/level.h"
#include "shared/menu_level.h"

namespace menu {

void Start(Level& level, const std::optional<std::string>& parameter) {
  using enum InterfaceWidget;
  Interface& ui = level.ui();
  ui.WidgetAdd(Window);
  ui.WidgetAdd(Pause, 666);
  ui.WidgetAdd(DialogVideo);
  ui.WidgetAdd(Effects);
  ui.WidgetAdd(StrategyGuide);
  ui.WidgetAdd(Popup);
  ui.WidgetAdd(FrameSubroom, 8);
  ui.WidgetAdd(Lock);

  level.menu().MenuLoad(parameter, {Make<Intro>, Make<MainMenu>});
  level.core().ProjectSet();
}

std::vector<LocationFactory> ChapterPages() { return {}; }

}  // namespace menu
