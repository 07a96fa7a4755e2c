#pragma once

#include "shared/interface/widget.h"

class PushButton;

// The buttons along the left edge: their places, their hover effects, and the slide of those that come and go.
class PushButtonLook : public Look {
 public:
  explicit PushButtonLook(PushButton& base);

  void ShowAnim(Callback on_end);
  void HideAnim(Callback on_end);

 private:
  void Init() override;
  Anchor anchor() const override;
  void Slide(double from, double to, Ease ease, Callback on_end);
  void UnfoldMap(bool open);

  PushButton& base_;
};
