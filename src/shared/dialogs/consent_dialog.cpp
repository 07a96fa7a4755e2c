/*
 * Shows the consent text with links to the policy and the terms, and holds the caller's callback
 * until the player accepts. Open has to supply that callback anew each time.
 */
#include "shared/dialogs/consent_dialog.h"

#include "platform/phone_bridge.h"
#include "shared/interface/frame_grid.h"
#include "shared/touch.h"

namespace common {

namespace {

constexpr GridSizing FRAME{.corner = {32, 32}, .border = {0, 150}, .fixed = {890, 0}, .min = {0, 540}, .max = {0, 768}};
constexpr Vec2 POSITION{512, 334};
constexpr double BUTTON_GAP = 20;  // below the frame
constexpr double JAPANESE_FONT_SIZE = 14;

}  // namespace

void ConsentDialog::Bind() {
  BindButton("privacypolicy", [this] { dialogs().PolicyDown(); });
  BindButton("termsofuse", [this] { dialogs().TermsDown(); });
  BindButton("accept", [this] { Accept(); });

  if (port().ios_lang() == "ja") obj("txt_dialog_gdpr").SetFontSize(JAPANESE_FONT_SIZE);
  // The Japanese font size is set before this fitting, and the buttons are lowered after it, from
  // where they then stand.
  FitFrame(FRAME);
  const Obj buttons = Part("pnt_", "bot");
  buttons.SetPosY(buttons.pos().y + BUTTON_GAP);
}

void ConsentDialog::Open(Callback on_accept) {
  on_accept_ = std::move(on_accept);
  Show(DialogFrom::Centre, POSITION);
  Part("spr_", "back").SetAlp(1);
}

void ConsentDialog::Accept() {
  if (platform().info().IsPhoneOrTablet()) platform().phone().SetConsent(true);
  // Runs after the consent has been passed on and before the dialog hides; an empty callback is
  // skipped.
  if (on_accept_) on_accept_();
  Part("spr_", "back").SetAlp(0);
  Hide();
}

}  // namespace common
