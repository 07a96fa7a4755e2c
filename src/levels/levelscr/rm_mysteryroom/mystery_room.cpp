#include "levels/levelscr/rm_mysteryroom/mystery_room.h"

#include <algorithm>
#include <utility>

#include "levels/kit/replay.h"
#include "platform/cursor_manager.h"
#include "platform/display.h"
#include "platform/module_loader.h"
#include "platform/settings_store.h"
#include "shared/audio.h"
#include "shared/core.h"
#include "shared/glow.h"
#include "shared/interface/interface.h"
#include "shared/level.h"
#include "shared/locks.h"
#include "shared/navigation.h"
#include "shared/profiles.h"
#include "shared/progress.h"

namespace levelscr {
namespace {

constexpr std::string_view AMBIENCE = "common/audio/aud_bonus_env";
constexpr double AMBIENCE_FADE = 0.5;
constexpr double TURN_TIME = 0.3;
constexpr double KNOB_TURN = 3.14;

// The card shown on each carousel, kept with "opn_mysteryroom".
struct Current {
  int mg = 1;
  int ho = 1;

  void Fields(auto& field) {
    field("mg", mg);
    field("ho", ho);
  }
};

}  // namespace

void HideStoryWidgets(Interface& ui) {
  for (const InterfaceWidget widget : {InterfaceWidget::BtnHint, InterfaceWidget::Inventory}) {
    ui.WidgetSetVisible(widget, false);
    ui.WidgetSetInput(widget, false);
  }
  ui.obj("int_inventory").StopAnimation(Prop::Alp).SetAlp(0);
}

MysteryRoom::MysteryRoom(Level& level) : WithLogic(level, std::string(kit::HUB)) {}

void MysteryRoom::Init() {
  BindButton("obj_mysteryroom_button_mg", [this] { SwitchTo(minigames_); });
  BindButton("obj_mysteryroom_button_ho", [this] { SwitchTo(searches_); });
  BindButton("obj_mysteryroom_button_arrow_left", [this] { Turn(-1); });
  BindButton("obj_mysteryroom_button_arrow_right", [this] { Turn(1); });
  BindButton("obj_mysteryroom_button_menu", [this] { ExitRoom(); });
  BindButton("obj_mysteryroom_button_play",
             [this] { navigation().GotoRoom(shown_->replays[shown_->current - 1].location); });
}

void MysteryRoom::BindButton(std::string_view name, Callback press) {
  const auto hover = [this, focus = obj(Join("spr_", GetObjectName(name), "_focus"))](bool over) {
    common_impl::HoverGlow(platform().cursors(), focus, over);
    if (over) audio().PlaySfx("common/audio/aud_guidance");
  };
  obj(name).OnPress(std::move(press)).OnHover([hover] { hover(true); }, [hover] { hover(false); });
}

void MysteryRoom::PreOpen() {
  progress().SetEventDone("opn_mysteryroom");
  LoadCurrent();
  SetCurrentState(shown_->current);
  HideStoryWidgets(ui());
  ApplyPerformanceMode();

  // Only the replay whose end led here starts afresh: another way in, such as a developer's room jump, leaves a replay
  // as it was. A replay's last caption goes with it, rather than staying over the cards and the next replay.
  if (Location* ended = level().FindLocation(std::exchange(reset_name_, {}))) ended->Reset({});
  if (navigation().GetPrevRoom().ends_with("_scr")) ui().BBTHide();
}

// The switch back has begun. Its black stands over the replay for a few frames before this room comes, and each of
// them paints unseen a card that the reel may show next: listed only once this room opens, they would be left to the
// frames in sight, which a card makes late.
void MysteryRoom::ResetAtOpening(const std::string& replay) {
  reset_name_ = replay;
  PaintCardsAhead(true);
}

void MysteryRoom::Open() {
  audio().StopAllEnv();
  audio().PlayAudio(AudioCategory::Env, AMBIENCE, true);
}

void MysteryRoom::PreClose() {
  HideStoryWidgets(ui());
  PaintCardsAhead(false);
  audio().StopAudio(AudioCategory::Env, AMBIENCE, AMBIENCE_FADE);
}

void MysteryRoom::ExitRoom() {
  core().SaveInterfaceTimers();
  profiles().Save();
  platform().settings().Save();
  platform().cursors().Set(platform::Cursor::Default);
  state().is_scr = true;
  progress().slot().common.currentroom = name();
  core().LevelSwitch("menu", common::FROM_GAME);
}

void MysteryRoom::LoadCurrent() {
  const Current saved = progress().Entry("opn_mysteryroom").Load<Current>().value_or(Current{});
  minigames_.current = std::clamp(saved.mg, 1, minigames_.size());
  searches_.current = std::clamp(saved.ho, 1, searches_.size());
}

void MysteryRoom::SetCurrentState(int index) {
  shown_->current = index;
  progress().Entry("opn_mysteryroom").Store(Current{minigames_.current, searches_.current});

  obj("txt_mysteryroom_button_count").SetParam(0, Join(index)).SetParam(1, Join(shown_->size()));
  // The other carousel too, so that it fades in on the right card.
  for (const Carousel* carousel : {&minigames_, &searches_}) {
    for (const Obj& card : Group(*carousel).children()) card.SetAlp(0);
    Card(*carousel, carousel->current).SetAlp(1);
  }
  PaintCardsAhead(true);
}

// A card is a whole puzzle in small, with its labels, and painting one takes a frame's time or more. Those that an
// arrow or the other carousel's button can bring in next are painted ahead while the reel stands, rather than as they
// come in. On the way out only the shown card and the next stay listed, so that they are kept for the way back: each
// takes about 5 MB at 3840 x 2160, and all six kept through the replays set the game's peak of memory 20 to 30 MB
// higher.
void MysteryRoom::PaintCardsAhead(bool all) {
  std::vector<Obj> cards;
  for (const Carousel* carousel : {shown_, shown_ == &minigames_ ? &searches_ : &minigames_}) {
    for (const int step : {0, 1, -1}) {
      if (!all && (carousel != shown_ || step < 0)) continue;
      const Obj card = Card(*carousel, (carousel->current - 1 + step + carousel->size()) % carousel->size() + 1);
      if (std::ranges::find(cards, card) == cards.end()) cards.push_back(card);
    }
  }
  scene().PaintAhead(std::move(cards));
}

void MysteryRoom::Turn(int step) {
  const int next = (shown_->current - 1 + step + shown_->size()) % shown_->size() + 1;
  const Obj knob = obj("spr_mysteryroom_knob");
  locks().Lock(true);
  knob.AnimateTo(Prop::Ang, -step * KNOB_TURN, TURN_TIME);
  Card(*shown_, shown_->current).FadeTo(0, TURN_TIME);
  Card(*shown_, next).FadeTo(1, TURN_TIME, [this, knob, next] {
    locks().Lock(false);
    knob.SetAng(0);
    SetCurrentState(next);
  });
  audio().PlaySfx("common/audio/aud_bonus_change");
}

void MysteryRoom::SwitchTo(Carousel& carousel) {
  if (&carousel == shown_) return;
  locks().Lock(true);
  Group(*shown_).FadeTo(0, TURN_TIME);
  Group(carousel).FadeTo(1, TURN_TIME, [this, &carousel] {
    locks().Lock(false);
    shown_ = &carousel;
    SetCurrentState(carousel.current);
  });
}

void MysteryRoom::ApplyPerformanceMode() {
  obj("obj_mysteryroom_anim").SetActive(platform().display().performance_mode() == platform::PerformanceMode::Full);
}

Obj MysteryRoom::Group(const Carousel& carousel) const { return obj("obj_mysteryroom_" + carousel.key); }

Obj MysteryRoom::Card(const Carousel& carousel, int index) const {
  return obj(Join("spr_mysteryroom_", carousel.key, "_", index));
}

}  // namespace levelscr
