#pragma once

#include <vector>

#include "levels/common/module.h"
#include "shared/interface/widget.h"

class TutorialBox;
struct TutorialArrow;

// The tutorial's parchment with its three buttons, and the arrows that bob beside what a page is about.
class TutorialBoxLook : public WithLogic<Look> {
 public:
  explicit TutorialBoxLook(TutorialBox& base);

  // Fits the box to the text, and puts it as near to the position as keeps all of it on screen.
  void LayOut(std::string_view text_id, Vec2 pos);
  void ShowAnim(Callback on_end);
  void HideAnim(Callback on_end);

  // At angle 0 an arrow points up.
  void ArrowShow(const TutorialArrow& arrow);
  void HideArrows();

 private:
  void Init() override;
  void BindButton(const std::string& button, const std::string& button_id);

  TutorialBox& base_;
  std::vector<Obj> arrows_;
};
