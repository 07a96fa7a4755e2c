/*
 * Runs a dragged lens that uncovers hidden points in a room or shows parts of hidden pictures.
 * Each move of a drag starts or cancels reveals; a finished reveal sets its point's flag, updates
 * the counter and checks whether the room is complete. The flags carry the lasting progress, while
 * the set of running reveals and the stop flag concern the current drag. Completion ends the drag
 * and passes control to the room's hooks and puzzle.
 */
#include "levels/common/loupe.h"

#include <utility>

#include "levels/common/captions.h"
#include "levels/common/items.h"
#include "levels/common/puzzles.h"
#include "levels/common/stopwatches.h"
#include "platform/cursor_manager.h"
#include "platform/pointer_input.h"
#include "shared/audio.h"
#include "shared/interface/interface.h"
#include "shared/progress.h"
#include "shared/room_switcher.h"

namespace common_impl {
namespace {

// The window onto a hidden picture, from the pointer.
constexpr Rect LENS_WINDOW{85, -72, 200, 200};

std::string PointFlag(const std::string& room, int point) { return Join("clk_", room, "_point_", point); }
std::string PointSprite(const std::string& room, int point) { return Join("spr_", room, "_loupe_point_", point); }
std::string PointReveal(const std::string& room, int point) { return Join("anm_", room, "_loupe_point_", point); }
std::string PointSound(int point) { return Join("common/audio/aud_device_show_dot_", point); }
std::string PuzzleGroup(const std::string& room) { return Join("obj_", room, "_loupe_mg"); }

void Call(const Callback& hook) {
  if (hook) hook();
}

}  // namespace

void Loupe::LoupeStartDrag() {
  platform().cursors().Set(platform::Cursor::Null);
  items().HideDeployInv();
  ShowLens(true);
  const std::string room = ShownRoom();
  if (room.empty()) {
    captions().ShowBbt("bbt_loupe_not_active");
    return;
  }
  // Cleared before the checks below, because they may stop the drag and set it again.
  loupe_drag_stop_ = false;
  obj("obj_int_button_apparat_drag").AttachTo(obj("int_loupe"));
  Call(show_overlay);
  LoupeEventCheck(room);
  LoupeMgCheck();
  LoupeSetCounter(room);
  revealing_.clear();
}

void Loupe::LoupeDrag() {
  const std::string room = ShownRoom();
  if (const LoupeRoom* row = Find(room)) {
    for (int point = 1; point <= row->points_count; ++point) {
      if (progress().IsEventDone(PointFlag(room, point))) continue;
      if (obj("obj_apparat_big").Overlaps(obj(PointSprite(room, point)))) {
        RevealPoint(room, point);
      } else {
        ResetPoint(room, point);
      }
    }
  } else if (const auto fun = funlist.find(room); fun != funlist.end()) {
    // The window's corner is offset from the pointer: a pointer at (400, 300) gives (485, 228),
    // and the 200 by 200 crop is then placed in each picture's own coordinates.
    const Vec2 corner = platform().pointer().zoomed_position() + Vec2{LENS_WINDOW.x, LENS_WINDOW.y};
    for (int i = 1; i <= fun->second; ++i) {
      const Obj picture = obj(Join("obj_", room, "_loupe_fun_object_", i));
      const Vec2 local = picture.ToLocal(corner);
      picture.SetAlp(1).SetCrop(Rect{local.x, local.y, LENS_WINDOW.w, LENS_WINDOW.h});
    }
  }
}

void Loupe::LoupeDragDrop() {
  platform().cursors().Set(platform::Cursor::Default);
  ui().BBTHide();
  ShowLens(false);
  const std::string room = ShownRoom();
  if (room.empty()) return;
  // Iterates over a copy, because ResetPoint erases from the set. Reveals cut short here leave no
  // flag and must start anew.
  for (const int point : std::set(revealing_)) ResetPoint(room, point);
  obj("obj_int_button_apparat_drag").AttachTo(obj("obj_int_button_apparat"));
  // Reads and clears the flag in one step: after a stop by the game, the overlay and the puzzle
  // stay up, while a drop by the player goes on to hide them.
  if (std::exchange(loupe_drag_stop_, false)) return;
  Call(hide_overlay);
  if (Find(room)) puzzles().MiniGameHide(room);
}

void Loupe::LoupeSetCounter(const std::string& room) {
  const LoupeRoom* row = Find(room);
  if (!row && !funlist.contains(room)) captions().ShowBbt("bbt_loupe_not_active");
  const int found = FoundPoints(room), all = row ? row->points_count : 0;
  obj("txt_int_loupe_counter").SetParam(0, Join(found)).SetParam(1, Join(all));
  // In a picture room both numbers are 0, so the counter is hidden, as it is once 2 of 2 points
  // are found.
  ShowCounter(found < all);
}

void Loupe::LoupeMgCheck() {
  const std::string room = ShownRoom();
  const LoupeRoom* row = Find(room);
  if (!row) return;
  const bool points_found = progress().IsEventDone(row->cur_event), won = progress().IsEventDone("win_" + room);
  // Points found but puzzle not won leads back into the puzzle; won but the closing video's flag
  // not set leads to the closing scene.
  if (points_found && !won) {
    Call(show_overlay);
    EnterPuzzle(room);
    StopDrag();
  } else if (won && !progress().IsEventDone(Join("vid_", room, "_loupe"))) {
    Call(show_overlay);
    Call(row->play_closing_scene);
  }
  ShowCounter(!points_found);
}

void Loupe::LoupeMgStart() {
  const std::string room = ShownRoom();
  const LoupeRoom* row = Find(room);
  if (!row) return;
  obj(PuzzleGroup(room)).SetLive(true).SetAlp(1);
  ShowCounter(false);
  for (int point = 1; point <= row->points_count; ++point) obj(PointSprite(room, point)).SetAlp(0);
  EnterPuzzle(room);
  Call(row->loupe_mmg_start);
}

void Loupe::LoupeSave() {
  for (const auto& [room, row] : list) {
    // Once the room's event is marked, its puzzle group stands in for the single points, so they
    // are not restored.
    if (progress().IsEventDone(row.cur_event)) {
      obj(PuzzleGroup(room)).SetLive(true).SetAlp(1);
      continue;
    }
    for (int point = 1; point <= row.points_count; ++point) {
      if (!progress().IsEventDone(PointFlag(room, point))) continue;
      obj(PointSprite(room, point)).SetShown(true).SetAlp(1);
      obj(PointReveal(room, point)).Delete();
    }
  }
}

// Empty in a search or a puzzle, where the lens does nothing.
std::string Loupe::ShownRoom() const {
  return GetObjectPrefix(room().shown()) == "rm" ? GetObjectName(room().shown()) : "";
}

const LoupeRoom* Loupe::Find(std::string_view room) const {
  const auto found = list.find(room);
  return found == list.end() ? nullptr : &found->second;
}

int Loupe::FoundPoints(const std::string& room) const {
  const LoupeRoom* row = Find(room);
  int found = 0;
  for (int point = 1; row && point <= row->points_count; ++point)
    found += progress().IsEventDone(PointFlag(room, point));
  return found;
}

void Loupe::LoupeEventCheck(const std::string& room) {
  const LoupeRoom* row = Find(room);
  // Needs all the points' flags set and the room's own event still unmarked; until that event is
  // marked, a later check calls the hook again.
  if (!row || progress().IsEventDone(row->cur_event) || FoundPoints(room) < row->points_count) return;
  StopDrag();
  Call(row->on_points_found);
}

void Loupe::RevealPoint(const std::string& room, int point) {
  // Called on each move over the point; only the first insertion starts the animation and sound.
  if (!revealing_.insert(point).second) return;
  const Obj sprite = obj(PointSprite(room, point)).SetShown(true);
  const Obj reveal = obj(PointReveal(room, point)).SetAlp(1);
  audio().PlaySfx(PointSound(point));
  reveal.PlaySequence("DoAnim", [this, room, point, sprite, reveal] {
    revealing_.erase(point);
    sprite.SetAlp(1);
    reveal.SetAlp(0);
    // The flag must be set before the next two calls, which count the flags.
    progress().SetEventDone(PointFlag(room, point));
    LoupeSetCounter(room);
    LoupeEventCheck(room);
  });
}

void Loupe::ResetPoint(const std::string& room, int point) {
  // Called on moves away from the point as well, so it does nothing unless a reveal is running.
  if (revealing_.erase(point) == 0) return;
  audio().StopAudio(AudioCategory::Sfx, PointSound(point));
  obj(PointReveal(room, point)).Stop().SetAlp(0).SetFrame(0);
}

void Loupe::ShowLens(bool large) {
  obj("obj_apparat_small").SetAlp(large ? 0 : 1);
  obj("obj_apparat_big").SetAlp(large ? 1 : 0);
}

void Loupe::ShowCounter(bool shown) { obj("obj_int_loupe_counter").SetVisible(shown); }

void Loupe::EnterPuzzle(const std::string& room) {
  puzzles().MiniGameShow(room);
  stopwatches().PassingMgStart(room);
}

void Loupe::StopDrag() {
  // Set before the platform ends the drag, so that LoupeDragDrop finds it and keeps the overlay.
  loupe_drag_stop_ = true;
  ShowLens(false);
  platform().pointer().StopDrag();
}

}  // namespace common_impl
