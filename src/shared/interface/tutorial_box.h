#pragma once

#include <map>
#include <vector>

#include "interface/tutorial_box_look.h"

// Shows one tutorial text with its arrows, and reports the button that was pressed.
class TutorialBox : public Widget {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Tutorial;

  struct Page {
    std::string text_id;
    bool block_input = false;  // otherwise a press outside the box is an answer too
    Vec2 pos;
    std::vector<TutorialArrow> arrows;
  };

  TutorialBox(Level& level, std::string name) : Widget(level, std::move(name)), look_(*this) {}

  void Init() override;
  bool IsActive() const { return state_ != State::Closed; }
  bool IsShown() const { return state_ == State::Shown; }

  // Closes an open box first, with input locked. A later page replaces one that is still waiting.
  void ShowWhenFree(const Page& page);
  // These two do nothing unless the box is closed, or fully shown.
  void Show(const Page& page);
  void Hide();
  // End the change of state at once; its fade runs on.
  void ForceShowEnd();
  void ForceHideEnd();

  void MouseDown(const std::string& button_id);

  // By text id, the arrows of a page that is shown without any. Showing the page uses its entry up.
  std::map<std::string, std::vector<TutorialArrow>> tutorial_arrows_show;

 private:
  enum class State { Closed, Showing, Shown, Closing };

  void SetInputs(bool box, bool blocker, bool catcher);

  TutorialBoxLook look_;
  Obj retry_;
  State state_ = State::Closed;
};
