#pragma once

#include <vector>

#include "shared/interface/strategy_guide.h"

// The guide's book: its page layouts, buttons and enlarged pictures. It takes the place of the standing widgets.
class StrategyGuideLookImpl final : public StrategyGuideLook {
 public:
  explicit StrategyGuideLookImpl(StrategyGuide& base);

  void ShowAnim(Callback on_end) override;
  void HideAnim(Callback on_end) override;
  void PageShowAnim(const Obj& sheet, Callback on_end) override;
  void PageHideAnim(const Obj& sheet, Callback on_end) override;
  void LayOutPage(const std::string& text, const std::vector<std::string>& images) override;

 private:
  void Init() override;
  void BindButton(const Obj& button, const Obj& glow, std::string sound, Callback action);
  void SetWidgetShown(InterfaceWidget id, bool shown);
  void ImageShow(int slot);

  StrategyGuide& base_;
  bool took_bar_ = false;
};
