/*
 * Shows a tool tip after a short delay. Show starts the timer, Display fills in the text, sizes
 * the plate to it and picks where it starts, and RestingPlace works out where it comes to rest.
 * Hide cancels a waiting request as well as a visible tip.
 */
#include "shared/interface/popup.h"

#include "platform/display.h"
#include "platform/pointer_input.h"
#include "shared/interface/interface.h"
#include "shared/touch.h"

namespace {

constexpr double SHOW_TIME = 0.35;
constexpr size_t PARAM_COUNT = 5;
constexpr double CURSOR_WIDTH = 32;
// The names of gates and items come up here, where no finger covers them.
constexpr Vec2 NAME_START{512, 645};

}  // namespace

Popup::Popup(Level& level, std::string name, const MakeLook<PopupLook, Popup>& make_look)
    : Widget(level, std::move(name)), look_(make_look(*this)), presence_(obj("obj_int_popup_impl")) {}

void Popup::Init() {
  look_->Load();
  delay_ = scene().Create(Kind::Timer, "tmr_int_popup_show", ui().top());
}

void Popup::Show(std::string text_id, std::vector<std::string> params) {
  // Missing parameters become empty strings, so that values from the previous text do not linger;
  // those beyond the fifth are dropped.
  params.resize(PARAM_COUNT);
  delay_.StartTimer(SHOW_TIME,
                    [this, text_id = std::move(text_id), params = std::move(params)] { Display(text_id, params); });
}

void Popup::Hide() {
  // Needed even when nothing is on screen, or a tip requested just before would still come up.
  delay_.Stop();
  if (presence_.wanted()) look_->HideAnim(presence_.BeginHide());
}

void Popup::Display(const std::string& text_id, const std::vector<std::string>& params) {
  const Obj text = obj("txt_int_popup").SetText(text_id);
  for (size_t i = 0; i < params.size(); ++i) text.SetParam(static_cast<int>(i), params[i]);

  const bool is_name = text_id.find("inv_") != std::string::npos || text_id.find("pop_") != std::string::npos;
  if (is_name && !port().active_popup()) port().ShowPopUp();
  const Vec2 start = is_name ? NAME_START : platform().pointer().zoomed_position();

  // The text and its parameters are set by now, so this measures the final wording.
  const Vec2 size = GetParamsForGrid(look_->sizing(), text.size());
  FrameGridSet(scene(), "int_popup", size, look_->sizing());
  look_->ShowAnim(start, RestingPlace(start, size), presence_.BeginShow());
}

// Take a plate of 200 by 60, offsets of 0 and 20, and a left edge at 0. A pointer at (50, 400) has
// room above: y becomes 400 - 50 = 350, and x is moved from 50 to 100 to keep the plate on screen.
// At (50, 40) there is no room, as 40 - 20 is less than 60, so the plate goes to the right and
// below, to (50 + 100 + 32, 40 + 50) = (182, 90).
Vec2 Popup::RestingPlace(Vec2 start, Vec2 size) const {
  const double left = -platform().display().wide_offset();
  const double right = platform::FIELD_WIDTH - left;
  const double gap_y = look_->offset_pos_y(raised_);
  const Vec2 reach = size * 0.5 + Vec2{look_->offset_pos_x(), gap_y};

  // With no room above the pointer it goes below and beside it.
  if (start.y - gap_y < size.y) {
    return start + Vec2{start.x < left + size.x ? reach.x + CURSOR_WIDTH : -reach.x, reach.y};
  }
  Vec2 rest{start.x, start.y - reach.y};
  if (start.x < left + size.x / 2) rest.x = left + reach.x;
  if (start.x > right - size.x / 2) rest.x = right - reach.x;
  return rest;
}
