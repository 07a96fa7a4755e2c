#pragma once

#include <string_view>

#include "levels/common/cheater_ios/log_view.h"
#include "levels/common/cheater_ios/search_list.h"
#include "levels/common/module.h"
#include "shared/interface/widget.h"

// The cheat panel for touch screens: a small window that expands into buttons. No level adds it so far; outside a cheat
// build it stays empty even when added.
class CheaterIos : public WithLogic<Widget> {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::CheaterIos;
  using WithLogic::WithLogic;

  void Init() override;

 private:
  void BindButton(std::string_view name, Callback action);
  void JumpToChapter(int key);
  void SwitchHighlight();
  void ExpandOrCollapse();
  void ShowInformation();
  void CheckFps();
  void SwitchFpsPin();
  void PlaceFps();

  SearchList list_{level()};
  LogView log_{level()};
  bool expanded_ = false;
  bool show_fps_ = false;  // the reading stays while the panel is collapsed
  bool hightlight_ = false;
};
