#pragma once

#include "levels/common/module.h"
#include "shared/interface/show_hide.h"
#include "shared/interface/widget.h"
#include "shared/interface/widget_roles.h"

// A book of nine pages that shows the story's entries up to the last one written. Closing it leads to the map.
class Journal : public WithLogic<Widget>, public StoryJournal {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Diary;
  Journal(Level& level, std::string name);

  void Init() override;
  void Show() override;
  void Hide() override;
  bool IsShown() const override { return presence_.state() == ShowHide::State::Shown; }

 private:
  void BindControl(const char* control, const char* glow, Callback action);
  void Fade(double alp, Callback on_end);
  void PreparePages();
  void Turn(int step);
  void UpdateControls();
  Obj Page(int number) const;
  int PageOfEntry(int entry) const;

  ShowHide presence_;
  int current_page_ = 1;
};
