#pragma once

#include <map>
#include <vector>

#include "shared/interface/widget.h"
#include "shared/profile_state.h"

// What the tutorial box asks of its look: the parchment fitted to a text, its fades, and the arrows of a page.
class TutorialBoxLook : public ShowHideLook {
 public:
  using ShowHideLook::ShowHideLook;

  // Fits the box to the text, and puts it as near to the position as keeps all of it on screen.
  virtual void LayOut(std::string_view text_id, Vec2 pos) = 0;

  // At angle 0 an arrow points up.
  virtual void ArrowShow(const TutorialArrow& arrow) = 0;
  virtual void HideArrows() = 0;
};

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

  TutorialBox(Level& level, std::string name, const MakeLook<TutorialBoxLook, TutorialBox>& make_look)
      : Widget(level, std::move(name)), look_(make_look(*this)) {}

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

  std::unique_ptr<TutorialBoxLook> look_;
  Obj retry_;
  State state_ = State::Closed;
};
