#include "interface/morph_notice.h"
#include "interface/phone.h"
#include "interface/slide_in_notice.h"
#include "levels/common/achievements.h"
#include "levels/common/collectibles.h"
#include "shared/interface/interface.h"

using common_impl::Achievements, common_impl::Collectibles;

void Interface::ShowAchievements(std::string_view name) {
  auto* notice = Find<SlideInNotice>(InterfaceWidget::Achievements);
  if (!notice) return;
  obj("spr_int_achievements_icon").SetRes(Achievements::Icon(Achievements::GetPosAchiev(name)));
  obj("txt_int_achievements_achiev_name").SetText(Join("str_achievements_name_", name));
  notice->Show();
}

void Interface::ShowCollectible(std::string_view name) {
  auto* notice = Find<SlideInNotice>(InterfaceWidget::Collectibles);
  if (!notice) return;
  obj("spr_int_button_collectibles_icon").SetRes(Collectibles::ItemIcon(name));
  obj("txt_int_button_collectibles_button_name").SetText(Join("str_collectibles_name_", name));
  notice->Show();
}

void Interface::ShowPhotoFragment(int photo, int fragment) {
  auto* notice = Find<SlideInNotice>(InterfaceWidget::Collectibles2);
  if (!notice) return;
  obj("spr_int_button_collectibles2_icon").SetRes(Collectibles::FragmentIcon(photo, fragment));
  notice->Show();
}

void Interface::ShowMorph(int total) {
  if (auto* notice = Find<MorphNotice>()) notice->ShowTotal(total);
}

void Interface::NoticeHide(InterfaceWidget id) {
  if (auto* notice = Find<SlideInNotice>(id)) notice->Hide();
}

void Interface::PhoneShow() {
  if (auto* phone = Find<Phone>()) phone->Show();
}

void Interface::PhoneHide(Callback func_after) {
  if (auto* phone = Find<Phone>()) phone->Hide(std::move(func_after));
}
