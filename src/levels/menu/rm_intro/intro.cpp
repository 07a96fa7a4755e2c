/*
 * Leads from launch to the main menu through a chain of callbacks. A phone or tablet first waits
 * for leave to start and for consent; other devices go straight to the cards. Each card is
 * prepared invisible, faded in, held and faded out, and card_ decides whether another one or the
 * video follows. The video's end, natural or skipped, starts a short timer that opens the menu.
 */
#include "levels/menu/rm_intro/intro.h"

#include <algorithm>

#include "platform/debug_log.h"
#include "platform/display.h"
#include "platform/messages.h"
#include "platform/phone_bridge.h"
#include "shared/audio.h"
#include "shared/dialogs/dialogs.h"
#include "shared/interface/interface.h"
#include "shared/navigation.h"

namespace menu {

namespace {

using platform::Device, platform::FIELD_HEIGHT, platform::FIELD_WIDTH, platform::UsageEvent;

struct Card {
  const char* id;
  Vec2 back_size;
  bool stretched = true;  // over the whole screen, whatever its shape
};
constexpr Card CARDS[] = {{"zel", {1366, 768}}, {"qo", {2, 2}}, {"music", {1024, 768}, false}};

constexpr double CARD_FADE = 0.8;
constexpr double CARD_HOLD = 1.5;
constexpr double PERMISSION_POLL = 1;
constexpr double PAUSE_AFTER_VIDEO = 0.6;

}  // namespace

void Intro::Init() {
  scene()
      .Create(Kind::Sprite, "empty_obj", scene().interface_layer())
      .SetRes("assets/levels/menu/rm_intro/ce")
      .SetPosY(-50);

  const platform::Display& display = platform().display();
  const Vec2 screen = platform().info().device == Device::Ios ? display.size() : display.screen_size();
  screen_ = {std::max(screen.x, screen.y), std::min(screen.x, screen.y)};  // some devices report it upright

  ReducePerformanceOnAndroid();
  obj("obj_intro_logo").OnPress([this] { IntroLogoHide(); });
  // Needs screen_, so it comes after the size has been worked out.
  UpdateLogoToNextRes();
  platform().bus().Send(platform::LevelLoaded{});
}

void Intro::Open() {
  if (!platform().info().IsPhoneOrTablet()) return IntroLogoShow();
  AwaitPermission();
  platform().phone().SendUsageEvent(UsageEvent::IntroOpened);
}

void Intro::Close() {
  // Prepares the first card again, so that the room could be opened anew from the start.
  card_ = 0;
  UpdateLogoToNextRes();
}

void Intro::AwaitPermission() {
  if (!platform().phone().CanStart()) {
    // Asks again after a second, and keeps doing so until the phone answers yes.
    obj("tmr_intro_gamecanstart").StartTimer(PERMISSION_POLL, [this] { AwaitPermission(); });
  } else if (platform().phone().consent()) {
    IntroLogoShow();
  } else {
    gdprShow();
  }
}

void Intro::gdprShow() {
  dialogs().ShowConsent([this] { gdprAcceptNextStep(); });
}

void Intro::gdprAcceptNextStep() {
  // Reading the policy in the browser has paused the game.
  if (platform().info().device == Device::Android) ui().PauseHide();
  IntroLogoShow();
}

void Intro::UpdateLogoToNextRes() {
  // After the increment card_ counts from 1, so it equals the size of CARDS when the last card is
  // up. Calling this once more would read past the end; IntroLogoHide checks before it does.
  const Card& card = CARDS[card_++];
  const Vec2 field_scale{screen_.x / FIELD_WIDTH, screen_.y / FIELD_HEIGHT};
  // If the field is scaled by 2 across and 1.5 down, this is 0.75. The holder is then widened by 1
  // / 0.75 and the logo narrowed by 0.75, which cancel out. A card that is not stretched keeps 1
  // for both.
  const double logo_scale = card.stretched ? field_scale.y / field_scale.x : 1;
  platform().log().Write(Join("[menu::intro] screen ", screen_.x, " x ", screen_.y, ", field scale ", field_scale.x,
                              " x ", field_scale.y, ", logo scale ", logo_scale));

  // Scales a background of any size to the field, which is why one of 2 by 2 will do.
  obj("spr_intro_logo_back")
      .SetRes(Join("assets/levels/menu/rm_intro/back_", card.id))
      .SetScale({FIELD_WIDTH / card.back_size.x, FIELD_HEIGHT / card.back_size.y});
  // The logo is narrowed by as much as the card is widened, and so keeps its proportions.
  obj("spr_intro_logo").SetRes(Join("assets/levels/menu/rm_intro/logo_", card.id)).SetScale({logo_scale, 1});
  obj("obj_intro_logo").SetScale({1 / logo_scale, 1}).SetActive(true).SetAlp(0).SetInput(false);
  obj("obj_intro_logo_music").SetVisible(card_ == std::size(CARDS));
}

void Intro::IntroLogoShow() {
  obj("obj_intro_logo").FadeTo(1, CARD_FADE, [this] { IntroLogoActivate(); });
  if (card_ == std::size(CARDS)) audio().PlaySfx("common/audio/aud_play_with_sound");
}

void Intro::IntroLogoActivate() {
  // The logo is already at full alpha, so this fade changes nothing to see and serves as the 1.5
  // second hold. Input is on during it, and a press cuts it short.
  obj("obj_intro_logo").SetInput(true).FadeTo(1, CARD_HOLD, [this] { IntroLogoHide(); });
}

void Intro::IntroLogoHide() {
  // Input goes off first, so a second press cannot start the fade, and with it the next card,
  // twice.
  obj("obj_intro_logo").SetInput(false).FadeTo(0, CARD_FADE, [this] {
    if (card_ == std::size(CARDS)) return IntroVideoPlay();
    UpdateLogoToNextRes();
    IntroLogoShow();
  });
}

void Intro::IntroVideoPlay() {
  ui().DialogVideoShow("obj_intro_video", true, [this] { IntroVideoEnd(true); });
  obj("vid_intro_video").Play([this] { IntroVideoEnd(false); });
  audio().PlaySfx("common/audio/aud_preintro");
}

// Runs once a pass: a stopped video never calls back, and a hidden dialog cannot be skipped.
void Intro::IntroVideoEnd(bool skipped) {
  obj("vid_intro_video").Stop();
  ui().DialogVideoHide();
  // After a natural end the sound is left to run out; after a skip it would go on over the pause
  // and into the menu.
  if (skipped) {
    audio().StopAudio(AudioCategory::Sfx, "common/audio/aud_preintro");
    audio().StopAudio(AudioCategory::Voc, "common/audio/aud_preintro_voc");
  }
  obj("tmr_intro_videoend").AttachTo(obj("cmn_timers")).StartTimer(PAUSE_AFTER_VIDEO, [this] {
    navigation().GotoRoom("rm_menu");
  });
  if (platform().info().IsPhoneOrTablet()) {
    platform().phone().SendUsageEvent(UsageEvent::IntroVideoEnded, {}, skipped);
    platform().bus().Send(platform::MayShowLoading{});
  }
}

}  // namespace menu
