/*
 * Swaps the interface buttons as a puzzle is entered and left, and carries out the clicks on them.
 * The puzzle entered last stays in current_, and its name builds both the progress flag
 * ("win_doors") and the location ("mg_doors"). MiniGameShow has to come before MiniGameHide, which
 * acts only on a started record. Reset and skip first let UncoverMinigame take the click, and only
 * then pass the flag on to Host().
 */
#include "levels/common/puzzles.h"

#include "levels/common/captions.h"
#include "levels/common/items.h"
#include "shared/audio.h"
#include "shared/chapter_loader.h"
#include "shared/interface/interface.h"
#include "shared/level.h"
#include "shared/location.h"
#include "shared/modes.h"
#include "shared/navigation.h"
#include "shared/progress.h"
#include "shared/room_switcher.h"

namespace common_impl {
namespace {

constexpr std::string_view REPLAY_SUFFIX = "_scr";

}  // namespace

bool Puzzles::MiniGameShow(std::string_view name) {
  current_ = NameOrShown(name);
  const std::string win_flag = "win_" + current_;
  const bool first_entry = !progress().IsEventStart(win_flag);
  if (first_entry) {
    progress().SetEventStart(win_flag);
    // The first visit stores 1, which ButtonSkipReload gets below; later visits pass on what
    // MiniGameHide saved.
    progress().Entry(win_flag).skiptimer = 1;
  }
  audio().PlaySfx("common/audio/aud_mgenter_sfx");
  ui().ButtonHintHide();
  ui().ButtonInfoShow();
  ui().ButtonResetShow();
  ui().ButtonSkipShow();
  ui().ButtonSkipReload(progress().Entry(win_flag).skiptimer.value_or(1));
  return first_entry;
}

bool Puzzles::MiniGameHide(std::string_view name) {
  ProgressEntry* entry = progress().FindToChange("win_" + NameOrShown(name));
  if (!entry || !entry->start || entry->done) return false;
  entry->skiptimer = ui().ButtonSkipGetTime();
  ui().ButtonInfoHide();
  ui().ButtonResetHide();
  ui().ButtonSkipHide();
  ui().ButtonHintShow();
  return true;
}

void Puzzles::ButtonInfo_Click() {
  std::string name = NameOrShown(current_);
  std::string stage;
  // With no puzzle entered in this level, an open zoom zone gives the name: "zz_clock" asks for
  // the rules of "clock", at the stage that the room below it reports.
  if (current_.empty() && navigation().IsInSubRoom()) {
    name = GetObjectName(navigation().GetCurrentSubRoom());
    stage = room().shown_location()->GetMmgInfo();
  }
  // The lookup needs the full name, replay suffix included, so it comes before the suffix is cut.
  // An empty stage from the puzzle leaves the zone's stage in place.
  if (Location* puzzle = level().FindLocation("mg_" + name)) {
    if (std::string own_stage = puzzle->GetInfo(); !own_stage.empty()) stage = std::move(own_stage);
  }
  // A replay has the rules of the puzzle that it copies.
  if (name.ends_with(REPLAY_SUFFIX)) name.resize(name.size() - REPLAY_SUFFIX.size());
  // "doors_scr" at stage "2" shows "ifo_doors_2", and without a stage "ifo_doors".
  captions().ShowTextBox(Join("ifo_", name, stage.empty() ? "" : "_", stage));
}

void Puzzles::ButtonReset_Click() {
  if (UncoverMinigame()) return;
  audio().PlaySfx("common/audio/aud_mgreset");
  if (Location* host = Host()) host->Reset("win_" + NameOrShown(current_));
}

void Puzzles::ButtonSkip_Click(bool skip_ready) {
  if (UncoverMinigame()) return;
  if (!modes().Allows(Help::Skip)) {
    captions().ShowTextBox(read_state().gamemode == GameMode::Hardcore ? "str_skip_hardcore" : "str_skip_custommode");
    return;
  }
  if (!skip_ready) {
    captions().ShowTextBox("str_skip_not_ready");
    return;
  }
  audio().PlaySfx("common/audio/aud_skip");
  const std::string win_flag = "win_" + NameOrShown(current_);
  // PassingMgWin reads skip_clk, so it is set before the host skips: a win that follows at once
  // already counts as helped.
  progress().Entry(win_flag).skip_clk = true;
  if (Location* host = Host()) host->Skip(win_flag);
  ui().ButtonSkipSpend();
}

void Puzzles::ButtonLock_Click() {
  state().inventory_autohide = ui().InventoryAutoHideGet();
  audio().PlaySfx(state().inventory_autohide ? "common/audio/aud_inv_lock" : "common/audio/aud_inv_unlock");
}

void Puzzles::ButtonMenu_Click() {
  audio().PlaySfx("common/audio/aud_click_menu");
  if (!ui().IsDialogHoShown()) return;
  // Play resumes outside a finished scene. A small search has no exit room.
  const std::string& exit_room = chapter().relation(room().shown()).exitroom;
  if (!exit_room.empty()) progress().slot().common.currentroom = exit_room;
}

std::string Puzzles::NameOrShown(std::string_view name) const {
  return name.empty() ? GetObjectName(room().shown()) : std::string(name);
}

// An item's close-up may lie over a minigame, whose buttons then only put it away.
bool Puzzles::UncoverMinigame() {
  // The room must be the puzzle's own: with "doors" as current_, only "mg_doors" lets a click
  // close the item.
  if (items().ShownItem().empty() || room().shown() != "mg_" + current_) return false;
  items().HideDeployInv();
  return true;
}

// An open close-up means that the inventory handles the click, since UncoverMinigame has already
// dealt with one lying over a minigame. Callers test the result for null.
Location* Puzzles::Host() const {
  return items().ShownItem().empty() ? room().shown_location() : chapter().inventory();
}

}  // namespace common_impl
