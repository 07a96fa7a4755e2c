/*
 * Fades button glows, and loads a look's tree, hangs it under its base and places it, repeating
 * the placing on each Relayout message.
 */
#include "shared/interface/widget.h"

#include "platform/display.h"
#include "platform/messages.h"
#include "platform/module_loader.h"

void FadeFocus(const Obj& focus, bool on, double full_time, Callback on_end) {
  // For a glow at alpha 0.75, fading in over 0.3 s takes (1 - 0.75) * 0.3 = 0.075 s.
  const double way = on ? 1 - focus.alp() : focus.alp();
  focus.FadeTo(on ? 1 : 0, way * full_time, std::move(on_end), on ? Ease::Out : Ease::In);
}

void Look::Load(std::string_view scene_file) {
  platform().loader().LoadTree(Join("assets/interface/", scene_file.empty() ? root().name() : scene_file));
  Init();
  root().AttachTo(obj(base_name_));
  Place();
  Listen<platform::Relayout>([this](const auto&) { Place(); });
}

void Look::Place() {
  if (const auto [direction, position] = anchor(); direction != 0) {
    root().SetPosX(position + direction * platform().display().wide_offset());
  }
  WideScreenUpdate();
}
