#pragma once

#include <vector>

#include "levels/common/module.h"
#include "shared/interface/tutorial_box.h"

// The tutorial's parchment with its three buttons, and the arrows that bob beside what a page is about.
class TutorialBoxLookImpl final : public WithLogic<TutorialBoxLook> {
 public:
  explicit TutorialBoxLookImpl(TutorialBox& base);

  void LayOut(std::string_view text_id, Vec2 pos) override;
  void ShowAnim(Callback on_end) override;
  void HideAnim(Callback on_end) override;

  void ArrowShow(const TutorialArrow& arrow) override;
  void HideArrows() override;

 private:
  void Init() override;
  void BindButton(const std::string& button, const std::string& button_id);

  TutorialBox& base_;
  std::vector<Obj> arrows_;
};
