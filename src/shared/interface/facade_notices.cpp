/*
 * Passes notices and the phone overlay's calls on to widgets asked for by id and role, doing
 * nothing when there is none. NoticeHide serves any id whose widget has the SlidingNotice role.
 */
#include "shared/interface/interface.h"
#include "shared/interface/widget_roles.h"

void Interface::ShowAchievements(std::string_view name) {
  if (auto* notice = Ask<NamedNotice>(InterfaceWidget::Achievements)) notice->ShowNamed(name);
}

void Interface::ShowCollectible(std::string_view name) {
  if (auto* notice = Ask<NamedNotice>(InterfaceWidget::Collectibles)) notice->ShowNamed(name);
}

void Interface::ShowPhotoFragment(int photo, int fragment) {
  if (auto* notice = Ask<FragmentNotice>(InterfaceWidget::Collectibles2)) notice->ShowFragment(photo, fragment);
}

void Interface::ShowMorph(int total) {
  if (auto* notice = Ask<TotalNotice>(InterfaceWidget::Morph)) notice->ShowTotal(total);
}

void Interface::NoticeHide(InterfaceWidget id) {
  if (auto* notice = Ask<SlidingNotice>(id)) notice->Hide();
}

void Interface::PhoneShow() {
  if (auto* phone = Ask<CallOverlay>(InterfaceWidget::Phone)) phone->Show();
}

void Interface::PhoneHide(Callback func_after) {
  // Without the overlay `func_after` is dropped, so nothing that must happen should depend on it
  // alone.
  if (auto* phone = Ask<CallOverlay>(InterfaceWidget::Phone)) phone->Hide(std::move(func_after));
}
