/*
 * Shows a grid on which four buttons slide the keys, while CupboardBoard decides the moves.
 * ButtonClick() changes the board first, then animates the keys from their old cells to the new
 * ones; when they have arrived, the target lights are refreshed, the board is stored and a solved
 * lock turns before the win. Draw() sets the same picture without animation.
 */
#include "levels/levelext/mg_cupboard/cupboard_lock.h"

#include "platform/cursor_manager.h"
#include "shared/audio.h"
#include "shared/event_queue.h"
#include "shared/modes.h"

namespace levelext {
namespace {

using namespace kit;
using platform::Cursor;

constexpr Vec2 FIRST_CELL{253, 93};
constexpr double CELL_SIZE = 46.2;
constexpr double HOVER_TIME = 0.2;

// Rows and columns count from 1: row 2, column 3 lies at 253 + 2 * 46.2 = 345.4 across and 93 +
// 46.2 = 139.2 down.
Vec2 PlaceOf(Cell cell) { return FIRST_CELL + Vec2{cell.column - 1.0, cell.row - 1.0} * CELL_SIZE; }
std::string KeyPicture(int index) { return Join("spr_cupboard_key_", index + 1); }
std::string TargetLight(int index) { return Join("spr_cupboard_backlight_", index + 1); }

}  // namespace

CupboardLock::CupboardLock(Level& level, Ending ending)
    : Puzzle(level, {.name = "cupboard",
                     .ending = ending,
                     .chapter = "levelext",
                     .exit_room = "rm_scientiststudy_4",
                     .reopens_zone = true}) {}

void CupboardLock::Build() {
  BindButton("spr_cupboard_button_right", Direction::Right);
  BindButton("spr_cupboard_button_down", Direction::Down);
  BindButton("spr_cupboard_button_left", Direction::Left);
  BindButton("spr_cupboard_button_up", Direction::Up);
  Run({Pulse("spr_cupboard_light_add", Prop::Alp, {{0, 0}, {0.6, 0.5}, {1.2, 0}})});
  events().AddSubscriber(
      "update_performance_mode_" + stem().name(), [this] { ApplyPerformanceMode(); }, Name("mg_cupboard"));
}

void CupboardLock::ApplyPerformanceMode() { modes().TurnEffects(*this, {"anm_cupboard_light"}); }

void CupboardLock::BindButton(std::string_view name, Direction way) {
  const auto hover = [this, light = obj(Join(name, "_light"))](Cursor cursor, double alp) {
    platform().cursors().Set(cursor);
    // The time shrinks with the distance left to fade, so the speed stays the same: from 0.5 to 1
    // takes 0.1, not 0.2.
    light.FadeTo(alp, HOVER_TIME * std::abs(alp - light.alp()));
  };
  obj(name)
      .OnPress([this, way] { ButtonClick(way); })
      .OnHover([hover] { hover(Cursor::Hand, 1); }, [hover] { hover(Cursor::Default, 0); });
}

void CupboardLock::Draw() {
  for (int key = 0; key < CupboardBoard::KEYS; ++key) obj(KeyPicture(key)).SetPos(PlaceOf(board_.state[key]));
  obj("anm_cupboard_lock").SetFrame(0);
  LightTargets();
}

void CupboardLock::ButtonClick(Direction way) {
  audio().PlaySfx(is_replay() ? "common/audio/levelext/aud_clk_button5" : "common/audio/levelext/aud_clk_button6");
  const CupboardBoard::Cells before = board_.state;
  // A move that the board turns down restarts the puzzle instead of being ignored.
  if (!board_.Move(way)) return Restart();

  Script slides;
  for (int index = 0; index < CupboardBoard::KEYS; ++index) {
    // The lights go out for the slide and are worked out afresh on arrival.
    obj(TargetLight(index)).SetAlp(0);
    slides.push_back(Move(KeyPicture(index), PlaceOf(before[index]), PlaceOf(board_.state[index])));
  }
  RunLocked({Together(std::move(slides))}, [this] {
    LightTargets();
    Store();
    if (board_.Solved()) TurnLock();
  });
}

// A light belongs to a target cell and asks only whether some key lies on it, not which. The sound
// plays once however many targets are covered, and not at all if none is.
void CupboardLock::LightTargets() {
  bool any = false;
  for (int target = 0; target < CupboardBoard::KEYS; ++target) {
    const bool covered = board_.HasKeyOn(CupboardBoard::FIELD_WIN[target]);
    obj(TargetLight(target)).SetAlp(covered ? 1 : 0);
    any = any || covered;
  }
  if (any) audio().PlaySfx("common/audio/level1/aud_shine_on");
}

void CupboardLock::TurnLock() {
  // Win() waits for the lock's animation; the solved board has already been stored by then.
  RunLocked({Sound("common/audio/levelext/aud_gears_turn"), Play("anm_cupboard_lock")}, [this] { Win(); });
}

}  // namespace levelext
