/*
 * Shows the photos, where a puzzle part disappears for each fragment found, along with three
 * cookies to eat one at a time and some looping decoration. ShowCookies turns the saved count into
 * frames and input, and runs at opening, on leaving and after each cookie. EatCookie raises that
 * count only once the animation has ended, so a cookie that is interrupted is whole again.
 */
#include "levels/menu/rm_collectibles2/photo_page.h"

#include "levels/common/captions.h"
#include "levels/common/collectibles.h"
#include "shared/audio.h"
#include "shared/locks.h"
#include "shared/navigation.h"
#include "shared/profile_state.h"

namespace menu {

namespace {

using common_impl::Collectibles;

constexpr int COOKIES = 3;
constexpr int EATEN_FRAME = 200;

std::string CookieName(int number) { return Join("anm_collectibles2_cookies_", number); }

}  // namespace

PhotoPage::PhotoPage(Level& level)
    : CollectionPage(level, "rm_collectibles2",
                     {.music = MAIN_THEME, .ambience = "common/audio/aud_collectibles_2_env"}) {}

void PhotoPage::Init() {
  BindButton("obj_collectibles2_btn_exit", "spr_collectibles2_btn_exit_focus", [this] { HidePage(); },
             {.silent = true});
  obj("obj_collectibles2_clk_cookies").OnPress([this] { EatCookie(); });
  StartDecoration();
}

// Started once, from Init. Each track ends on the value it began with, so that it repeats without
// a jump; keep the first and last keys equal when changing one.
void PhotoPage::StartDecoration() {
  for (const char* light : {"spr_collectibles2_light", "spr_collectibles2_light_shine"}) {
    obj(light).AnimateLooped(Prop::Alp, {{0, 0.5}, {1.5, 1}, {3, 0.5}});
  }
  obj("spr_collectibles2_light_1").AnimateLooped(Prop::Alp, {{0, 0}, {4, 1}, {8, 0}});
  obj("spr_collectibles2_light_move_1")
      .AnimateLooped(Prop::PosX, {{0, 862}, {10, 300}, {13, 300}, {22, 650}, {28, 862}});
  obj("spr_collectibles2_light_move_2")
      .AnimateLooped(Prop::PosX, {{0, 612}, {9, 750}, {14, 750}, {21, 500}, {27, 500}, {32, 612}})
      .AnimateLooped(Prop::Alp, {{0, 1}, {15, 1}, {17, 0}, {19, 1}});
  obj("spr_collectibles2_light_move_3")
      .AnimateLooped(Prop::PosX, {{0, 122}, {9, 400}, {15, 400}, {20, 550}, {27, 200}, {35, 200}, {40, 122}});
  obj("spr_collectibles2_over_satelite")
      .AnimateLooped(PropXy::Pos, {{0, {1144, 84}}, {2, {1142, 82}}, {4, {1144, 84}}})
      .AnimateLooped(Prop::Ang, {{0, -0.05}, {2, 0}, {4, -0.05}});
  obj("spr_collectibles2_over_satelite_1")
      .AnimateLooped(PropXy::Pos, {{0, {3, 181}}, {2, {2, 183}}, {4, {3, 181}}})
      .AnimateLooped(Prop::Ang, {{0, 0.08}, {2, 0}, {6, 0.08}});
}

void PhotoPage::PreOpen() {
  if (navigation().IsInSubRoom()) navigation().CloseSubRoomAll();
  CollectionPage::PreOpen();
}

// The back key can interrupt a cookie, whose end would lower the lock of some other room.
void PhotoPage::PreClose() { ShowCookies(); }

void PhotoPage::ShowProfile() {
  ShowCookies();
  for (int photo = 1; photo <= Collectibles::CHAPTERS; ++photo) {
    for (int fragment = 1; fragment <= Collectibles::FRAGMENTS_PER_PHOTO; ++fragment) {
      const bool taken = collectibles().IsGetCollect(Collectibles::FragmentName(photo, fragment));
      obj(Join("spr_collectibles2_puzzle_part_", photo, "_", fragment)).SetVisible(!taken);
    }
  }
}

void PhotoPage::ShowCookies() {
  // The number of the cookie to eat next, from 1. At 2 the first cookie stands at the eaten frame,
  // the other two at frame 0, and presses are taken; at 4 all three are eaten and presses are off.
  const int next = state().collectibles2.cookies;
  for (int cookie = 1; cookie <= COOKIES; ++cookie)
    obj(CookieName(cookie)).Stop().SetFrame(cookie < next ? EATEN_FRAME : 0);
  obj("obj_collectibles2_clk_cookies").SetInput(next >= 1 && next <= COOKIES);
}

void PhotoPage::EatCookie() {
  audio().PlaySfx("common/audio/aud_collectibles_2_cookie");
  // Keeps a second press from starting the same cookie again before the count goes up.
  locks().Lock(true);
  captions().ShowBbt("bbt_collectibles_2_cookies");
  // The count names an existing cookie here, because ShowCookies takes presses only while it is
  // from 1 to 3.
  obj(CookieName(state().collectibles2.cookies)).PlaySequence("DoAnim", [this] {
    locks().Lock(false);
    ++state().collectibles2.cookies;
    ShowCookies();
  });
}

}  // namespace menu
