#pragma once

#include <functional>
#include <map>
#include <string>

#include "levels/common/module.h"
#include "shared/interface/widget.h"

// The visor is of use in a room from one flag until another, and no later than its chapter.
struct VisorRoom {
  std::string start_event;
  std::string end_event;
  int level = 1;
};

// Opens and closes a visor view where the story has a use for it, and elsewhere unfolds a message. No chapter adds it
// so far; one that does fills in the table and supplies the view.
class VisorButton : public WithLogic<Widget> {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Btn_Visor;
  using WithLogic::WithLogic;

  std::map<std::string, VisorRoom, std::less<>> event_list;  // by room, without "rm_"
  std::function<void(bool show, bool of_use)> switch_view;

  void Init() override;
  void Show(bool fade = true);
  void Hide();
  // Marks the button while the shown room's visor waits to be used for the first time.
  void CheckVisorActive();
  void AnimShowPanel(bool active);

  bool view_shown() const { return view_shown_; }

 private:
  const VisorRoom* ShownRow() const;
  bool IsOfUse() const;
  void MouseDownShow();
  void MouseDown();
  void AnimHidePanel(bool then_press);
  void SetMarker(bool on);
  void SetPanelInput(bool on);
  Obj Line(int number) const { return obj(Join("txt_int_button_visor_description_", number)); }
  void WideScreenUpdate();

  bool show_ = false;
  bool panel_show_ = false;
  bool view_shown_ = false;
};
