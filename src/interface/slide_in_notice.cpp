#include "interface/slide_in_notice.h"

#include <cmath>
#include <utility>

#include "levels/common/achievements.h"
#include "levels/common/bonus_rooms.h"
#include "levels/common/collectibles.h"
#include "levels/common/conversations.h"
#include "levels/common/phone_calls.h"
#include "levels/common/tutorial.h"
#include "platform/cursor_manager.h"
#include "platform/display.h"
#include "platform/messages.h"
#include "platform/pointer_input.h"
#include "shared/audio.h"
#include "shared/chapter_loader.h"
#include "shared/interface/interface.h"
#include "shared/interface/tutorial_box.h"
#include "shared/level.h"
#include "shared/locks.h"
#include "shared/navigation.h"
#include "shared/room_switcher.h"
#include "shared/timers.h"

namespace {

constexpr double MOVE_ANIM_TIME = 0.6;
constexpr double STAY_TIME = 2;
// How often a notice under a blocker looks whether the pointer is still on it.
constexpr double COVER_CHECK_TIME = 0.05;

}  // namespace

using common_impl::Achievements, common_impl::Collectibles;

void SlideInNotice::Init() {
  other_x_ = Part("obj", "_other").pos().x;
  Place();
  Listen<platform::Relayout>([this](const auto&) { Place(); });
  Part("obj").SetPosX(style_.start_x);
  if (!style_.page.empty()) Part("obj", "_button").OnPress([this] { Press(); });
  if (style_.hover_holds) Part("obj", "_button").OnHover([this] { Hover(true); }, [this] { Hover(false); });
  if (const Obj back = Part("spr", "_back"); back.Exists()) back.OnPress([this] { Hide(); });
}

// The root follows its edge of the screen, and the part that belongs to the field is moved back by as much.
void SlideInNotice::Place() {
  const double offset = style_.edge * platform().display().wide_offset();
  root().SetPosX(offset);
  Part("obj", "_other").SetPosX(other_x_ - offset);
}

void SlideInNotice::Show() {
  wanted_ = true;
  const Obj panel = Part("obj").SetLive(true);
  Part("tmr", "_hide").Stop();
  audio().PlaySfx("common/audio/aud_achievement_show");
  if (style_.locks_input) ui().Lock(true, MOVE_ANIM_TIME);

  const double x = panel.pos().x;
  const double way_back = std::abs((x - style_.start_x) / (style_.end_x - style_.start_x)) * MOVE_ANIM_TIME;
  std::vector<platform::Key> keys{{0, x}};
  if (way_back > 0) keys.push_back({way_back, style_.start_x, Ease::Out});
  keys.push_back({way_back + MOVE_ANIM_TIME, style_.end_x, Ease::Out});
  panel.Animate(Prop::PosX, keys, [this] { Arrived(); });
}

void SlideInNotice::Arrived() {
  if (const Obj sparks = Part("pfx", "_anim"); sparks.Exists()) sparks.SetActive(true).StartParticles();
  Stay();
  if (IsTutorialDue()) tutorial().TutorialShow(style_.tutorial_page);  // hides the notice when the page has been read
}

// Another page may take the place of the notice's own, so the notice does not count on being sent away.
void SlideInNotice::Stay() {
  Part("tmr", "_hide").StartTimer(STAY_TIME, [this] {
    const auto* box = ui().Find<TutorialBox>();
    IsTutorialDue() && box && box->IsActive() ? Stay() : Hide();
  });
}

bool SlideInNotice::IsTutorialDue() const {
  return !style_.tutorial_page.empty() && read_state().currentprogress == ProgressType::Std &&
         read_state().current_slot().common.chapter == "level1" && tutorial().IsPageDue(style_.tutorial_page);
}

void SlideInNotice::Hide() {
  if (!std::exchange(wanted_, false)) return;
  const Obj panel = Part("obj").SetInput(false);
  Part("tmr", "_hide").Stop().SetActive(true);
  audio().PlaySfx("common/audio/aud_achievement_hide");
  if (style_.locks_input) ui().Lock(true, MOVE_ANIM_TIME);
  const auto gone = [panel, sparks = Part("pfx", "_anim")] {
    panel.SetVisible(false);
    if (sparks.Exists()) sparks.Stop().SetActive(false);
  };
  panel.AnimateTo(Prop::PosX, style_.start_x, MOVE_ANIM_TIME, gone, Ease::In);
}

void SlideInNotice::Hover(bool inside) {
  if (const Obj cover = Part("tmr", "_cover"); cover.Exists()) cover.Stop();
  if (!inside && IsCovered()) return WatchCover();
  platform().cursors().Set(inside ? platform::Cursor::Hand : platform::Cursor::Default);
  Hold(inside);
}

void SlideInNotice::Hold(bool held) {
  if (const Obj focus = Part("spr", "_button_focus"); focus.Exists()) FadeFocus(focus, held);
  Part("tmr", "_hide").SetActive(!held);
}

// While the input is locked, its blocker takes the hover although the pointer has not moved: another notice's slide
// locks it so. The notice is held until the pointer has gone, or the lock has and the hover comes back.
bool SlideInNotice::IsCovered() const {
  return ui().IsInputLocked() && platform().pointer().IsOver(Part("obj", "_button"));
}

// Its timer is made only when first needed, since each new object shifts the seeds of the particles made after it.
void SlideInNotice::WatchCover() {
  Obj timer = Part("tmr", "_cover");
  if (!timer.Exists()) timer = scene().Create(Kind::Timer, timer.name(), root());
  timer.StartTimer(COVER_CHECK_TIME, [this] {
    if (IsCovered()) return WatchCover();
    // The lock may have ended meanwhile, and what the pointer has gone on to may have set a cursor of its own.
    const platform::PointerInput& pointer = platform().pointer();
    if (!pointer.ObjectAt(pointer.position()).handler(Trigger::Enter)) {
      platform().cursors().Set(platform::Cursor::Default);
    }
    Hold(false);
  });
}

// The notice lies above dialogs that count on their room staying on screen.
bool SlideInNotice::CanLeaveRoom() const {
  return level().FindLocation(style_.page) && !room().switching() && !bonus_rooms().IsBonusRoom(room().shown()) &&
         !conversations().running() && !phone_calls().running() && !ui().GetDialogVideoActive() &&
         !ui().IsDialogHoShown() && !ui().IsStrategyGuideActive();
}

void SlideInNotice::Press() {
  Hide();
  if (style_.answers_tutorial) tutorial().Tutorial_Click("empty");
  if (!CanLeaveRoom()) return;
  timers().HoldTimer(true);
  platform().cursors().Set(platform::Cursor::Default);

  const auto enter = [this] {
    locks().Lock(false);
    bonus_rooms().EnterBonusRm(style_.page);
  };
  if (!navigation().IsInSubRoom()) return enter();
  if (!style_.keeps_small_search || !ui().IsMiniHoStart(InterfaceWidget::MiniHO)) navigation().CloseSubRoom();
  locks().Lock(true);
  Part("tmr", "_go_to_rm").StartTimer(style_.zone_close_time, enter);
}

void AchievementNotice::ShowNamed(std::string_view achievement) {
  obj("spr_int_achievements_icon").SetRes(Achievements::Icon(Achievements::GetPosAchiev(achievement)));
  obj("txt_int_achievements_achiev_name").SetText(Join("str_achievements_name_", achievement));
  Show();
}

void CollectibleNotice::ShowNamed(std::string_view collectible) {
  obj("spr_int_button_collectibles_icon").SetRes(Collectibles::ItemIcon(collectible));
  obj("txt_int_button_collectibles_button_name").SetText(Join("str_collectibles_name_", collectible));
  Show();
}

void PhotoFragmentNotice::ShowFragment(int photo, int fragment) {
  obj("spr_int_button_collectibles2_icon").SetRes(Collectibles::FragmentIcon(photo, fragment));
  Show();
}
