/*
 * Answers a press of the hint button with markers or an offer to travel. ButtonHint_Click first
 * refuses or picks a case by where the player is, and outside searches LeadTo takes the record of
 * the next undone flag. From there the record is handled on the spot, in an item close-up or by
 * OfferTravel. Steps on the way are only marked, while CheckHintType marks the action itself and
 * spends the charge.
 */
#include "levels/common/hints.h"

#include "levels/common/captions.h"
#include "levels/common/items.h"
#include "levels/common/mask.h"
#include "levels/common/small_searches.h"
#include "shared/audio.h"
#include "shared/chapter_loader.h"
#include "shared/hint_markers.h"
#include "shared/interface/interface.h"
#include "shared/level.h"
#include "shared/location.h"
#include "shared/modes.h"
#include "shared/navigation.h"
#include "shared/progress.h"
#include "shared/room_switcher.h"

namespace common_impl {
namespace {

constexpr std::string_view MARKER_SOUND = "common/audio/aud_hint_circle";
constexpr std::string_view ARRIVED_SOUND = "common/audio/aud_hint";  // the action is in the zone or close-up on screen

}  // namespace

void Hints::Add(std::string_view flag, HintRecord record) {
  // A new flag starts with an empty record, so the same lines serve for adding and replacing. The
  // room must be copied before the old record is overwritten.
  HintRecord& kept = hint_[std::string(flag)];
  if (record.room.empty()) record.room = kept.room;
  kept = std::move(record);
}

const HintRecord* Hints::Find(std::string_view flag) const {
  const auto found = hint_.find(flag);
  return found == hint_.end() ? nullptr : &found->second;
}

std::string Hints::NextFlag() const {
  // The order of the progress table decides what is hinted next, since the records themselves are
  // sorted by name. Undone flags without a record are passed over.
  for (const std::string& flag : chapter().progress_names()) {
    if (!progress().IsEventDone(flag) && Find(flag)) return flag;
  }
  return {};
}

void Hints::ButtonHint_Click(bool charged) {
  if (!modes().Allows(Help::Hint)) {
    captions().ShowTextBox(read_state().gamemode == GameMode::Hardcore ? "hnt_hardcore" : "hnt_custommode");
    return;
  }
  if (!charged) {
    captions().ShowTextBox("hnt_not_ready");
    return;
  }
  // Stands below both refusals, so a press that gives no help is not counted as a used hint.
  NoteHintUsed("win_" + GetObjectName(room().shown()));

  if (mask().IsColdest()) {
    LeadTo(mask().NextClothFlag());
  } else if (GetObjectPrefix(room().shown()) == "ho") {
    HintInSearch();
  } else if (navigation().IsInSubRoom() && ui().IsMiniHoStart(InterfaceWidget::MiniHO)) {
    const std::string zone = GetObjectName(navigation().GetCurrentSubRoom());
    NoteHintUsed("win_mini_ho_" + zone);
    // The location may answer with a hint of its own, and the common one is shown only when it
    // returns false.
    if (!room().shown_location()->MiniHoHintShow()) small_searches().MiniHoHintShow(zone);
  } else if (const std::string item = items().ShownItem();
             !item.empty() && ui().IsMiniHoStart(InterfaceWidget::DeployMiniHO)) {
    NoteHintUsed("win_mini_ho_" + item);
    small_searches().MiniHoHintShow(item);
  } else {
    LeadTo(NextFlag());
  }
}

void Hints::HintInSearch() {
  // The panels give the hint only if the location has not. The charge is spent in both cases.
  if (!room().shown_location()->HoHintShow()) {
    ui().TaskPanelHoHintShow();
    ui().ItemPanelHoHintShow();
  }
  ui().ButtonHintSpend();
  audio().PlaySfx(MARKER_SOUND);
}

void Hints::LeadTo(const std::string& flag) {
  const HintRecord* record = Find(flag);
  if (!record) return;
  // A search or puzzle can be the shown room itself, so standing in zz counts as being there as
  // well.
  if (room().shown() == record->room || room().shown() == record->zz) {
    HintHere(*record);
    if (!mask().IsColdest()) items().PutCloseUpAway();
  } else if (record->room == IN_CLOSE_UP) {
    HintInCloseUp(*record);
  } else {
    OfferTravel(flag, *record);
  }
}

void Hints::HintHere(const HintRecord& record) {
  // A slider zone is recognised by its name alone. When no arrow is needed, its record is treated
  // as if the action lay in the open room.
  const bool on_slider = record.zz.find("slider") != std::string::npos;
  if (const std::string arrow = on_slider ? slider_.CheckPositionSliderHint(record) : ""; !arrow.empty()) {
    hint_markers().HintShowAnim(arrow);
  } else if (!record.zz.empty() && !on_slider) {
    CheckRoomState(record);
  } else if (navigation().IsInSubRoom()) {
    MarkCloseButton();
  } else {
    CheckHintType(record);
    audio().PlaySfx(MARKER_SOUND);
  }
}

void Hints::CheckRoomState(const HintRecord& record) {
  const std::string top_zone = navigation().GetCurrentSubRoom();
  // A puzzle that fills the screen has no zone on top, so the action is marked directly and the
  // sounds below are left out.
  if (top_zone.empty() && GetObjectPrefix(room().shown()) == "mg") {
    CheckHintType(record);
    return;
  }
  if (top_zone.empty()) {
    hint_markers().HintShowAnim(slider_.CheckPositionZzHint(record.zz_gate));
  } else if (top_zone == (record.subzz.empty() ? record.zz : record.subzz)) {
    CheckHintType(record);
    audio().PlaySfx(ARRIVED_SOUND);
  } else if (top_zone == record.zz) {
    hint_markers().HintShowAnim(record.subzz_gate);
  } else {
    MarkCloseButton();
  }
  audio().PlaySfx(MARKER_SOUND);
}

void Hints::HintInCloseUp(const HintRecord& record) {
  // Any other close-up, or none, means that the item has yet to be opened, so its place in the
  // inventory is marked and the charge is kept.
  if (ui().GetCurrentInv() == record.zz) {
    CheckHintType(record);
    audio().PlaySfx(ARRIVED_SOUND);
    audio().PlaySfx(MARKER_SOUND);
  } else {
    items().PutCloseUpAway();
    ui().InventoryShowAnim();
    hint_markers().HintShowAnim(record.zz_gate);
  }
}

void Hints::OfferTravel(const std::string& flag, const HintRecord& record) {
  // travel_flag_ stays set until TravelDialogClosed, so presses made meanwhile are ignored, as are
  // rooms that the level does not have.
  if (!travel_flag_.empty() || !level().FindLocation(record.room)) return;
  travel_flag_ = flag;
  items().PutCloseUpAway();
  navigation().CloseSubRoomAll();
  ui().DialogHintShow(record.room);
  audio().PlaySfx("common/audio/aud_hint_txt_sfx");
}

void Hints::CheckHintType(const HintRecord& record) {
  const auto mark = [&](const std::string& target) {
    hint_markers().HintShowAnim(target,
                                {.in_close_up = record.room == IN_CLOSE_UP, .silent = record.type == HintType::Use});
  };
  switch (record.type) {
    case HintType::Get:
      mark(record.get_obj);
      break;
    case HintType::Use:
      mark(record.inv_obj);
      mark(record.use_place);
      break;
    case HintType::Click:
      mark(record.use_place);
      mark(record.inv_obj);
      break;
    case HintType::Win:
      mark(record.use_place);
      break;
  }
  // Reached for every type, so whoever calls this must have made sure that the player is already
  // at the action.
  ui().ButtonHintSpend();
}

void Hints::MarkCloseButton() {
  hint_markers().HintShowAnim("obj_int_frame_subroom_button_" + navigation().GetCurrentSubRoom());
}

void Hints::NoteHintUsed(const std::string& win_flag) {
  // Places without such a progress entry are skipped, so callers need not check for one.
  if (ProgressEntry* entry = progress().FindToChange(win_flag)) entry->hint_clk = true;
}

}  // namespace common_impl
