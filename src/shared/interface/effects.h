#pragma once

#include "interface/effects_look.h"
#include "shared/interface/widget.h"

// Turns every point of a Command_Effect_ShowHoHint into a hint mark.
class Effects final : public Widget {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Effects;
  using Widget::Widget;

 private:
  void Init() override {
    look_.Load();
    Listen<Command_Effect_ShowHoHint>([this](const auto& command) {
      for (const HoHintPoint& point : command.hint) look_.HoHintShowAnim(point);
    });
  }

  EffectsLook look_{*this};
};
