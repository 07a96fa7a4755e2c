/*
 * Passes popup, caption bar and tutorial box calls on to their widgets. The widget is looked up
 * afresh on each call, so one that has been removed in between is skipped.
 */
#include "shared/interface/black_bar_text.h"
#include "shared/interface/interface.h"
#include "shared/interface/popup.h"
#include "shared/interface/tutorial_box.h"

void Interface::PopupShow(std::string_view text_id, std::vector<std::string> params) {
  if (auto* popup = Find<Popup>()) popup->Show(std::string(text_id), std::move(params));
}

void Interface::PopupHide() {
  if (auto* popup = Find<Popup>()) popup->Hide();
}

void Interface::PopupSetRaised(bool raised) {
  if (auto* popup = Find<Popup>()) popup->SetRaised(raised);
}

void Interface::BBTShow(std::string_view text_id) {
  if (auto* bar = Find<BlackBarText>()) bar->Show(std::string(text_id));
}

void Interface::BBTHide() {
  if (auto* bar = Find<BlackBarText>()) bar->Hide();
}

void Interface::BBTGiveWay() {
  if (auto* bar = Find<BlackBarText>()) bar->GiveWay();
}

void Interface::BBTHold(bool held) {
  if (auto* bar = Find<BlackBarText>()) bar->Hold(held);
}

void Interface::TutorialShow(std::string_view text_id, bool block_input, Vec2 pos, std::vector<TutorialArrow> arrows,
                             bool force) {
  auto* box = Find<TutorialBox>();
  if (!box) return;
  const TutorialBox::Page page{std::string(text_id), block_input, pos, std::move(arrows)};
  // Without force the box itself picks the moment; the forced path below shows the page and ends
  // the showing within the same call.
  if (!force) return box->ShowWhenFree(page);
  box->Show(page);
  box->ForceShowEnd();
}

void Interface::TutorialHide(bool force) {
  auto* box = Find<TutorialBox>();
  if (!box) return;
  box->Hide();
  if (force) box->ForceHideEnd();
}

// Asking has an effect: each call that finds the box shown presses "yes" on it, so ask once for
// each key press.
bool Interface::GetTutorialActive() {
  auto* box = Find<TutorialBox>();
  if (!box || !box->IsShown()) return false;
  box->MouseDown("yes");
  return true;
}
