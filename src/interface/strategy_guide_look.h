#pragma once

#include <vector>

#include "shared/interface/widget.h"

class StrategyGuide;

// The guide's book: its page layouts, buttons and enlarged pictures. It takes the place of the standing widgets.
class StrategyGuideLook : public Look {
 public:
  explicit StrategyGuideLook(StrategyGuide& base);

  void ShowAnim(Callback on_end);
  void HideAnim(Callback on_end);
  void PageShowAnim(const Obj& sheet, Callback on_end);
  void PageHideAnim(const Obj& sheet, Callback on_end);
  // Shows the first six of the pictures.
  void LayOutPage(const std::string& text, const std::vector<std::string>& images);

  bool interface_hide = true;  // when off, closing the book brings back only a puzzle's buttons

 private:
  void Init() override;
  void BindButton(const Obj& button, const Obj& glow, std::string sound, Callback action);
  void SetWidgetShown(InterfaceWidget id, bool shown);
  void ImageShow(int slot);

  StrategyGuide& base_;
  bool took_bar_ = false;
};
