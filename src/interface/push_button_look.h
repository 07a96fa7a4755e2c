#pragma once

#include "shared/interface/push_button.h"

// The buttons along the left edge: their places, their hover effects, and the slide of those that come and go.
class PushButtonLookImpl final : public PushButtonLook {
 public:
  explicit PushButtonLookImpl(PushButton& base);

  void ShowAnim(Callback on_end) override;
  void HideAnim(Callback on_end) override;

 private:
  void Init() override;
  Anchor anchor() const override;
  void Slide(double from, double to, Ease ease, Callback on_end);
  void UnfoldMap(bool open);

  PushButton& base_;
};
