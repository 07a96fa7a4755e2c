/*
 * Moves three screenshots between their resting places and the centre of the field. ScreenDown
 * toggles between the two states, and ArrowDown swaps the enlarged screenshot for its neighbour.
 * Both work on current_, which counts from 1, and share sliding_ as a lock that the callback of an
 * animation opens again. The remaining buttons play the click, tell the phone bridge what was
 * chosen and return to rm_menu.
 */
#include "levels/menu/rm_sequel/sequel.h"

#include <utility>

#include "platform/phone_bridge.h"
#include "platform/string_table.h"
#include "shared/dialogs/dialogs.h"
#include "shared/navigation.h"
#include "shared/touch.h"

namespace menu {

namespace {

using platform::FIELD_CENTRE, platform::PhonePage, platform::UsageEvent;

struct RestingPlace {
  Vec2 pos;
  double depth;
  double marker_x;  // of its page dot
};
// Entry number - 1 belongs to spr_sequel_screen_<number>, so an added entry needs an object of
// that name.
constexpr RestingPlace PLACES[] = {{{230, 640}, 3, -48}, {{230, 400}, 2, 0}, {{230, 160}, 1, 47}};
constexpr int SCREENS = std::size(PLACES);

constexpr double RESTING_SCALE = 0.3;
constexpr double ZOOMED_DEPTH = 11;
constexpr double BACKDROP_ALPHA = 0.6;
constexpr double ZOOM_TIME = 0.3;
constexpr double ZOOM_BLOCK_TIME = 0.7;
constexpr double SLIDE_TIME = 1.3;
constexpr double SLIDE_DISTANCE = 1100;

}  // namespace

void Sequel::Init() {
  const platform::StringTable& texts = platform().strings();
  obj("txt_sequel_text").SetRawText(texts.Get("str_sequel_text_1") + texts.Get("window_title_ce") + "?");
  obj("txt_sequel_sneakpeak").SetAlp(0);

  for (int number = 1; number <= SCREENS; ++number) {
    const Obj screen = obj(Join("spr_sequel_screen_", number));
    BindCursor(screen.OnPress([this, number] { ScreenDown(number); }), platform::Cursor::Hand);
  }
  // The backdrop takes input only while a screenshot is enlarged, so a press on it puts that one
  // back.
  obj("spr_sequel_screen_black").OnPress([this] { ScreenDown(current_); });
  BindButton("obj_sequel_btn_left", "spr_sequel_btn_left_focus", [this] { ArrowDown(-1); });
  BindButton("obj_sequel_btn_right", "spr_sequel_btn_right_focus", [this] { ArrowDown(1); });
  BindButton("obj_sequel_btn_back", "spr_sequel_btn_back_focus", [this] { BackDown(); });
  BindButton("obj_sequel_btn_rate", "spr_sequel_btn_rate_focus", [this] { SequelDown(); });
  BindButton("obj_sequel_btn_feedback", "spr_sequel_btn_feedback_focus", [this] { SequelFeedbackDown(); });
}

void Sequel::PreClose() { platform().phone().SendUsageEvent(UsageEvent::SequelLeft); }

void Sequel::BackDown() {
  dialogs().PlayClickSound();
  platform().phone().SendUsageEvent(UsageEvent::SequelLeft);
  navigation().GotoRoom("rm_menu");
}

void Sequel::SequelDown() {
  dialogs().PlayClickSound();
  platform().phone().OpenPage(PhonePage::Rating);
  navigation().GotoRoom("rm_menu");
}

void Sequel::SequelFeedbackDown() {
  dialogs().PlayClickSound();
  platform().phone().OpenPage(PhonePage::Feedback);
  navigation().GotoRoom("rm_menu");
}

Obj Sequel::CurrentScreen() const { return obj(Join("spr_sequel_screen_", current_)); }

void Sequel::ScreenDown(int number) {
  // Tests and takes the lock in one step. A press during a movement ends here, before it can
  // toggle zoomed_.
  if (std::exchange(sliding_, true)) return;
  dialogs().PlayClickSound();
  port().TapDown(ZOOM_BLOCK_TIME);
  zoomed_ = !zoomed_;
  // On the way back the number is ignored: the arrows may have changed current_, and the enlarged
  // screenshot has to go to its own place.
  if (zoomed_) current_ = number;
  const RestingPlace& place = PLACES[current_ - 1];

  obj("spr_sequel_screen_black").SetInput(zoomed_).FadeTo(zoomed_ ? BACKDROP_ALPHA : 0, 0.2);
  const Obj controls = obj("obj_sequel_btn_screen_hub").SetLive(zoomed_);
  if (zoomed_) controls.Animate(Prop::Alp, {{0, 0}, {0.1, 0}, {0.4, 1}});
  CurrentScreen()
      .MoveTo(zoomed_ ? FIELD_CENTRE : place.pos, ZOOM_TIME, {}, Ease::InOut)
      .ScaleTo(zoomed_ ? 1 : RESTING_SCALE, ZOOM_TIME, {}, Ease::InOut)
      .AnimateTo(Prop::PosZ, zoomed_ ? ZOOMED_DEPTH : place.depth, 0.1);
  obj("spr_sequel_circle").SetPosX(place.marker_x);
  // Opens the lock once the movement is over. Without this callback no further press on a
  // screenshot or an arrow would get through.
  obj("spr_sequel_circles").FadeTo(zoomed_ ? 1 : 0, ZOOM_TIME, [this] { sliding_ = false; });
}

void Sequel::ArrowDown(int way) {
  if (std::exchange(sliding_, true)) return;
  dialogs().PlayClickSound();
  port().TapDown(SLIDE_TIME);

  // The reference may outlive this call inside put_back, as PLACES is static. The object is
  // captured by value, because current_ changes before the callback runs.
  const RestingPlace& old_place = PLACES[current_ - 1];
  const Obj leaving = CurrentScreen();
  const auto put_back = [leaving, &old_place] { leaving.SetPos(old_place.pos); };
  // The screenshot leaves 1100 units to the side given by the sign of way, shrinking as it goes,
  // and only then jumps to its resting place. It keeps the front depth for the first 0.8 seconds.
  leaving.MoveTo(FIELD_CENTRE + Vec2{SLIDE_DISTANCE * way, 0}, 1, put_back, Ease::InOut)
      .ScaleTo(RESTING_SCALE, 1, {}, Ease::InOut)
      .Animate(Prop::PosZ, {{0, ZOOMED_DEPTH}, {0.8, ZOOMED_DEPTH}, {0.9, old_place.depth}});

  // Steps from 1 to 3 in a ring; adding SCREENS keeps the remainder from going negative. From 1
  // with way -1: (0 - 1 + 3) % 3 + 1 = 3. From 3 with way 1: (2 + 1 + 3) % 3 + 1 = 1.
  current_ = (current_ - 1 + way + SCREENS) % SCREENS + 1;
  const Obj marker = obj("spr_sequel_circle");
  const auto reappear = [marker, x = PLACES[current_ - 1].marker_x] {
    marker.SetPosX(x).FadeTo(1, 0.7, {}, Ease::InOut);
  };
  marker.FadeTo(0, 0.3, reappear, Ease::InOut);
  obj("obj_sequel_btn_screen_hub").Animate(Prop::Alp, {{0, 1}, {0.3, 0}, {1, 0}, {SLIDE_TIME, 1}});

  const auto arrived = [this] { sliding_ = false; };
  // CurrentScreen() now names the arriving screenshot. The lock hangs on its scaling, which at 1.3
  // seconds outlasts the other movements.
  CurrentScreen().SetPosZ(ZOOMED_DEPTH).MoveTo(FIELD_CENTRE, ZOOM_TIME, {}, Ease::InOut);
  CurrentScreen().SetScale(0.4).ScaleTo(1, SLIDE_TIME, arrived, Ease::InOut);
}

}  // namespace menu
