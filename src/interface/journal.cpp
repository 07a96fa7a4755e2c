#include "interface/journal.h"

#include <algorithm>

#include "levels/common/items.h"
#include "platform/random.h"
#include "shared/audio.h"
#include "shared/interface/interface.h"
#include "shared/locks.h"

namespace {

constexpr int PAGE_COUNT = 9;
constexpr int ENTRY_COUNT = 16;
constexpr int FIRST_BONUS_PAGE = 7;
constexpr int FIRST_BONUS_ENTRY = 12;
constexpr double SHOW_ANIM_TIME = 0.3;
constexpr double TURN_TIME = 0.1;

}  // namespace

Journal::Journal(Level& level, std::string name) : WithLogic(level, std::move(name)), presence_(obj("obj_int_diary")) {}

void Journal::Init() {
  BindControl("obj_diary_add_arrow_right", "spr_diary_arrow_right", [this] { Turn(1); });
  BindControl("obj_diary_add_arrow_left", "spr_diary_arrow_left", [this] { Turn(-1); });
  BindControl("obj_diary_close", "spr_diary_button_close_focus", [this] {
    audio().PlaySfx("common/audio/aud_turn_page");
    Hide();
    ui().MapShow();
  });
  obj("spr_diary_light_1").AnimateLooped(Prop::Alp, {{0, 0.3}, {1.5, 1}, {3, 0.3}});
  obj("spr_diary_light_2").AnimateLooped(Prop::Alp, {{0, 0.6}, {2, 1}, {4, 0.6}});
}

void Journal::Show() {
  items().HideDeployInv();
  PreparePages();
  obj("obj_int_diary").SetAlp(0);
  Fade(1, presence_.BeginShow([this] { locks().Lock(false); }));
}

void Journal::Hide() {
  Fade(0, presence_.BeginHide([this] { locks().Lock(false); }));
}

void Journal::BindControl(const char* control, const char* glow, Callback action) {
  const auto enter = [this, glow] {
    ui().ButtonMouseEnterAnim(obj(glow));
    audio().PlaySfx("common/audio/aud_guidance");
  };
  obj(control).OnPress(std::move(action)).OnHover(enter, [this, glow] { ui().ButtonMouseLeaveAnim(obj(glow)); });
}

void Journal::Fade(double alp, Callback on_end) {
  locks().Lock(true);
  obj("obj_int_diary").FadeTo(alp, SHOW_ANIM_TIME, std::move(on_end), Ease::InOut);
}

void Journal::PreparePages() {
  Diary& diary = state().current_slot().common.diary;
  if (state().currentprogress == ProgressType::Ext) {
    diary.current = std::max(diary.current, FIRST_BONUS_ENTRY);
    diary.last_page = std::max(diary.last_page, FIRST_BONUS_ENTRY);
  }
  for (int entry = 1; entry <= ENTRY_COUNT; ++entry) {
    obj(Join("spr_diary_page_event_", entry)).SetVisible(entry <= diary.last_page);
    obj(Join("txt_diary_page_event_", entry)).SetVisible(entry <= diary.last_page);
  }
  if (diary.current > 0) current_page_ = PageOfEntry(diary.current);
  for (int number = 1; number <= PAGE_COUNT; ++number) Page(number).SetVisible(number == current_page_).SetAlp(1);
  UpdateControls();
}

void Journal::Turn(int step) {
  locks().Lock(true);
  audio().PlaySfx(Join("common/audio/aud_turn_page_", platform().random().Int(1, 3)));
  Page(current_page_).FadeTo(0, TURN_TIME);
  current_page_ += step;
  Page(current_page_).SetVisible(true).SetAlp(0).FadeTo(1, TURN_TIME, [this] {
    locks().Lock(false);
    UpdateControls();
  });
}

void Journal::UpdateControls() {
  const int first_page = read_state().currentprogress == ProgressType::Std ? 1 : FIRST_BONUS_PAGE;
  obj("txt_diary_page_number").SetRawText(std::to_string(current_page_ - first_page + 1));
  // Both arrows stay in sight; only one with a page to turn to takes a press.
  obj("obj_diary_add_arrow_left").SetInput(current_page_ > first_page);
  obj("obj_diary_add_arrow_right")
      .SetInput(current_page_ < PageOfEntry(read_state().current_slot().common.diary.last_page));
}

Obj Journal::Page(int number) const { return obj(Join("obj_diary_page_", number)); }

int Journal::PageOfEntry(int entry) const {
  if (entry <= 0) return 0;
  return obj(Join("spr_diary_page_event_", std::min(entry, ENTRY_COUNT))).parent().name().back() - '0';
}
