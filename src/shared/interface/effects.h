#pragma once

#include "shared/interface/search_records.h"
#include "shared/interface/widget.h"

// What the hint effect asks of its look: a mark on the point. A mark that is still playing starts again where it is.
class EffectsLook : public Look {
 public:
  using Look::Look;

  virtual void HoHintShowAnim(const HoHintPoint& point) = 0;
};

// Turns every point of a Command_Effect_ShowHoHint into a hint mark.
class Effects final : public Widget {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Effects;
  Effects(Level& level, std::string name, const MakeLook<EffectsLook, Effects>& make_look)
      : Widget(level, std::move(name)), look_(make_look(*this)) {}

 private:
  void Init() override {
    look_->Load();
    Listen<Command_Effect_ShowHoHint>([this](const auto& command) {
      for (const HoHintPoint& point : command.hint) look_->HoHintShowAnim(point);
    });
  }

  std::unique_ptr<EffectsLook> look_;
};
