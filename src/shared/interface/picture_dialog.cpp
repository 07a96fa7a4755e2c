/*
 * Handles the borrowed picture, the skip control and the usage reports for the dialogs derived
 * from it. A dialog calls Opened first and Closed last, as Closed reads the name that Opened
 * stored. WithholdSkip prepares the skip control and OfferSkip later makes it usable; both should
 * get the same delay.
 */
#include "shared/interface/picture_dialog.h"

#include "platform/phone_bridge.h"

namespace {

constexpr double PICTURE_DEPTH = -1000;
constexpr double CAPTION_MARGIN = 10;

}  // namespace

void PictureDialog::Opened(std::string_view name) {
  current_ = name;
  skip_click_ = false;
  if (platform().info().IsPhoneOrTablet()) platform().phone().SendUsageEvent(platform::UsageEvent::DialogShown, name);
}

void PictureDialog::Closed() {
  if (platform().info().IsPhoneOrTablet()) {
    platform().phone().SendUsageEvent(platform::UsageEvent::DialogClosed, *current_, skip_click_);
    // Comes before SetPicture({}), which forgets the picture that is to be released.
    if (picture_.Exists()) scene().ReleasePictures(picture_);
    scene().ReleaseUnusedPictures();
  }
  SetPicture({});
  current_.reset();
}

void PictureDialog::SetPicture(const Obj& picture) {
  if (picture_.Exists()) picture_.Detach();
  picture_ = picture;
  picture_.SetPosZ(PICTURE_DEPTH).AttachTo(root());
}

void PictureDialog::FitToCaption(std::string_view role) {
  // A caption of 100 by 30 gives w = 110 and h = 40, so the area runs from 110 left of the origin
  // to 10 right of it, and 20 up and down.
  const auto [w, h] = obj(Join("txt_", name(), "_", role)).size() + Vec2{CAPTION_MARGIN, CAPTION_MARGIN};
  Control(role).SetInputRect(Rect{-w, -h / 2, w + CAPTION_MARGIN, h});
}

void PictureDialog::WithholdSkip(double delay) {
  // A timer left from an earlier offer would otherwise show the control too soon.
  obj(Join("tmr_", name(), "_skip")).Stop();
  Control("skip").StopAnimation(Prop::Alp).SetAlp(1).SetInput(false).SetVisible(delay <= 0);
  FitToCaption("skip");
}

void PictureDialog::OfferSkip(double delay, std::function<void(Callback)> appear) {
  const auto accept = [skip = Control("skip")] { skip.SetInput(true); };
  // WithholdSkip has left the control visible in this case, so `appear` is not needed.
  if (delay <= 0) return accept();
  obj(Join("tmr_", name(), "_skip")).StartTimer(delay, [this, accept, appear = std::move(appear)] {
    Control("skip").SetVisible(true);
    appear(accept);
  });
}
