/*
 * Turns presses and drags along a dialog's track into a share from 0 to 1. Bind wires the parts;
 * afterwards a press on the track, a drag step and a drop each run through ScrollSet, which moves
 * the parts with Place and then tells the callback.
 */
#include "shared/dialogs/slider.h"

#include <algorithm>

#include "platform/cursor_manager.h"
#include "platform/pointer_input.h"
#include "shared/dialog_focus.h"

namespace common {

namespace {
constexpr double SLIDER_WIDTH = 230;
}

Obj Slider::Part(std::string_view prefix, std::string_view suffix) const {
  return obj(Join(prefix, "dialog_", dialog_, "_", name_, "_scroll", suffix));
}

double Slider::PointerX() const { return Part("", "").ToLocal(platform().pointer().position()).x; }

// The pointer drags an invisible handle; the knob that is seen keeps to the track.
void Slider::Bind(OnMove on_move) {
  on_move_ = std::move(on_move);
  const Obj knob = Part("spr_", "_slider");
  Part("", "").OnPress([this] { ScrollSet(PointerX(), Move::Press); });
  // Grabbing stores how far the pointer is from the knob's position, so that the knob does not
  // jump: grabbed at 108 with the knob at 100, a pointer at 150 gives 142.
  Part("", "_slider")
      .OnPress([this, knob] { slider_offx_ = PointerX() - knob.pos().x; })
      .On(Trigger::DragStep,
          [this] {
            platform().cursors().Set(platform::Cursor::Hand);
            ScrollSet(PointerX() - slider_offx_, Move::Drag);
          })
      .On(Trigger::Drop, [this, knob] { ScrollSet(knob.pos().x, Move::Drop); })
      .OnHover([this] { dialog_focus().DialogScrollMouseEnter(dialog_, name_); },
               [this] { dialog_focus().DialogScrollMouseLeave(dialog_, name_); });
}

void Slider::Place(double share) {
  const double x = std::clamp(share, 0.0, 1.0) * SLIDER_WIDTH;
  Part("spr_", "_slider").SetPos({x, 0});
  Part("", "_slider").SetPos({x, 0});
  const Obj fill = Part("spr_", "_fill");
  Rect filled = Rect::Around({}, fill.size());
  // A fill picture wider than the track keeps half of the excess: a width of 250 with x at 115
  // gives 125.
  filled.w = x + (filled.w - SLIDER_WIDTH) / 2;
  fill.SetCrop(filled);
}

void Slider::ScrollSet(double x, Move move) {
  const double share = std::clamp(x / SLIDER_WIDTH, 0.0, 1.0);
  Place(share);
  on_move_(share, move);
}

}  // namespace common
