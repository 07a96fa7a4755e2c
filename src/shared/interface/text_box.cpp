/*
 * Fits a frame to a text, places it at a given point and fades it in, then fades it out on a press
 * or a Hide call.
 */
#include "shared/interface/text_box.h"

namespace {

constexpr double HEIGHT_STRETCH = 1.2;

}  // namespace

void TextBox::Init() {
  look_->Load();
  obj("obj_dialog_transpanent").OnPress([this] { Hide(); });
}

void TextBox::Show(std::string_view text_id, Vec2 pos) {
  const Vec2 size = GetParamsForGrid(look_->sizing(), obj("txt_int_dialog").SetText(text_id).size());
  // Only the height is stretched: a size.y of 10 becomes 12.
  FrameGridSet(scene(), name(), {size.x, size.y * HEIGHT_STRETCH}, look_->sizing());
  root().SetPos(pos);
  look_->ShowAnim(presence_.BeginShow());
  obj("obj_int_dialog_impl").SetInput(true);  // it can be closed while it is still fading in
}

void TextBox::Hide() {
  if (presence_.wanted()) look_->HideAnim(presence_.BeginHide());
}
