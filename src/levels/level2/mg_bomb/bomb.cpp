/*
 * Runs a timed puzzle in which wire tiles are swapped until the wire crosses the board. A first
 * press selects a tile and a second swaps it with another; the board changes only when the
 * animation has ended, and CheckPath() then redraws the wire and looks for the win. Beside this
 * GetTime() calls itself once per refresh to store and show the time left. Explode() and Defuse()
 * both stop that clock before anything else.
 */
#include "levels/level2/mg_bomb/bomb.h"

#include "levels/common/map_marks.h"
#include "shared/audio.h"

namespace level2 {
namespace {

using namespace kit;
using Board = BombBoard;

constexpr double REFRESH_TIME = 1;
constexpr double WIRE_SOUND_DELAY = 0.1;
constexpr double WIN_DELAY = 0.5;
constexpr double FIRST_LIGHT = 0.5;

std::string Tile(int tile) { return Join("obj_bomb_element_", tile); }
std::string Glow(int tile) { return Join("spr_bomb_element_", tile, "_add"); }
std::string Light(int tile) { return Join("spr_bomb_element_", tile, "_true"); }

// Gives 5 as "05"; meant for 0 to 99.
std::string TwoDigits(int number) { return Join(number / 10, number % 10); }

}  // namespace

Bomb::Bomb(Level& level, Ending ending)
    : Puzzle(level, {.name = "bomb",
                     .ending = ending,
                     .chapter = "level2",
                     .exit_room = "rm_psychologiststudy_2",
                     .music = false}) {}

void Bomb::Build() {
  for (int tile = 1; tile <= Board::TILES; ++tile) {
    obj(Tile(tile)).OnPress([this, tile] { ClkElement(tile); });
  }
  obj("spr_bomb_shine").AnimateLooped(Prop::Alp, {{0, 1}, {0.6, 0.6}, {1.2, 1}});
}

void Bomb::Draw() {
  for (int tile = 1; tile <= Board::TILES; ++tile) {
    PlaceTile(tile, board_.CellOf(tile));
    // Stops any fade first, so that the alpha set here is not overwritten by a move still running.
    obj(Tile(tile)).StopAnimation(Prop::Alp).SetAlp(1);
    obj(Glow(tile)).StopAnimation(Prop::Alp).SetAlp(tile == board_.first ? 1 : 0);
  }
  DrawWire();
  DrawTime();
}

void Bomb::PreOpen() {
  if (!is_replay()) {
    map_marks().VisitMapRoom("psychologiststudy_2");
    map_marks().LockMapRoom("psychologiststudy_2", true);
  }
  // Not the host's music, since this one plays on after the puzzle.
  audio().PlayMusEnv("common/audio/aud_mg_mus", true);
  Run({RoomAmbience("common/audio/level2/aud_mg_bomb_env")});
  // From zero, any wire longer than one tile is heard at the first check after opening.
  heard_length_ = 0;
}

void Bomb::Open() {
  if (!IsOpenToPlay()) return;
  CheckPath();
  StartTimer();
}

void Bomb::PreClose() {
  // With no countdown running there is no newer time to store.
  if (!obj("tmr_bomb_main").playing()) return;
  StopTimer();
  board_.time = static_cast<int>(obj("tmr_bomb_main").time());
  Store();
}

void Bomb::Reset() {
  Restart();
  CheckPath();
  StartTimer();
}

void Bomb::Won() { Run({Sound("common/audio/aud_mg_win")}); }

// The tiles.

void Bomb::ClkElement(int tile) {
  Run({Sound("common/audio/level2/aud_clk_knob")});
  // With none selected, tile 7 gives on = true and is selected; pressed again it gives false and
  // is released. Any other tile goes on to Swap().
  if (board_.first == Board::NONE || board_.first == tile) return Select(tile, board_.first != tile);
  Swap(board_.first, tile);
}

void Bomb::Select(int tile, bool on) {
  // The selection is recorded only after the fade, so a move that is cut short leaves the board as
  // it was.
  RunLocked(on ? Script{Sound("common/audio/level2/aud_light_knob"), FadeIn(Glow(tile))}
               : Script{Sound("common/audio/level2/aud_delight_knob"), FadeOut(Glow(tile))},
            [this, tile, on] {
              board_.first = on ? tile : Board::NONE;
              Store();
            });
}

void Bomb::Swap(int a, int b) {
  // Runs while both tiles are faded out. The board still has the old layout here, so each tile
  // goes to the other's cell; had board_.Swap() come first, each would be put back where it was.
  const Step exchange = Call([this, a, b] {
    PlaceTile(a, board_.CellOf(b));
    PlaceTile(b, board_.CellOf(a));
  });
  RunLocked(
      {Sound("common/audio/level2/aud_light_knob"),
       Meanwhile({Animate(Glow(b), Prop::Alp, {{0, 0}, {FADE, 1}, {2 * FADE, 0}})}),
       Together({FadeOut(Tile(a)), FadeOut(Tile(b))}), exchange, Sound("common/audio/level2/aud_delight_knob"),
       Sound("common/audio/level2/aud_knobs_replace"), Together({FadeIn(Tile(a)), FadeOut(Glow(a)), FadeIn(Tile(b))})},
      [this, a, b] {
        board_.Swap(a, b);
        Store();
        CheckPath();
      });
}

void Bomb::PlaceTile(int tile, Board::Cell cell) const {
  obj(Tile(tile)).AttachTo(obj(Join("obj_bomb_field_", cell.row, "_", cell.column)));
}

void Bomb::DrawWire() const {
  for (int tile = 1; tile <= Board::TILES; ++tile) obj(Light(tile)).SetAlp(0);
  const std::vector<int> lit = board_.Trace().tiles;
  // The first tile is lit at half strength. An empty wire skips the loop, so front() is not
  // reached.
  for (const int tile : lit) obj(Light(tile)).SetAlp(tile == lit.front() ? FIRST_LIGHT : 1);
}

void Bomb::CheckPath() {
  DrawWire();
  const Board::Wire wire = board_.Trace();
  // No wire leaves heard_length_ at its last value.
  if (wire.tiles.empty()) return;
  const int length = std::ssize(wire.tiles) - 1;
  if (length > heard_length_) {
    Run({Wait("tmr_bomb_way", WIRE_SOUND_DELAY),
         When(place().stage().IsShown(), {Sound("common/audio/level2/aud_light_way")})});
  }
  // Also lowered when the wire gets shorter: after 6, a wire of 3 is silent, and a later one of 5
  // is heard again.
  heard_length_ = length;
  if (wire.complete) Defuse();
}

// The countdown.

void Bomb::StartTimer() {
  // The timer's own callback does nothing, since GetTime() is what notices the end.
  obj("tmr_bomb_main").StartTimer(board_.time, [] {});
  GetTime();
}

void Bomb::StopTimer() const {
  obj("tmr_bomb_main").Stop();
  // The fade on this text is what calls GetTime() next, so stopping the timer alone would not end
  // the cycle.
  obj("txt_bomb_timer_seconds").StopAnimation(Prop::Alp);
}

void Bomb::GetTime() {
  board_.time = static_cast<int>(obj("tmr_bomb_main").time());
  Store();
  DrawTime();
  // The fraction is dropped, so the bomb goes off as soon as less than one whole second is left.
  if (board_.time == 0) return Explode();
  // The fade serves as a clock: its end, REFRESH_TIME later, is the next tick.
  obj("txt_bomb_timer_seconds").FadeTo(1, REFRESH_TIME, [this] { GetTime(); });
}

void Bomb::DrawTime() const {
  // 300 is shown as 05 and 00, 75 as 01 and 15.
  obj("txt_bomb_timer_minuts").SetRawText(TwoDigits(board_.time / 60));
  obj("txt_bomb_timer_seconds").SetRawText(TwoDigits(board_.time % 60));
}

void Bomb::Explode() {
  StopTimer();
  // Drawing ends a move that is under way, which therefore cannot win, nor lift its own lock.
  Draw();
  // Reset() is the last step, so the new countdown does not run during the cut scene.
  Run({Unlock(), CutScene({.video = Name("vid_bomb_explosion"), .sound = "common/audio/level2/aud_bomb_explosion"}),
       Caption("bbt_vid_bomb_explosion"), Invisible("vid_bomb_explosion"), Call([this] { Reset(); })});
}

void Bomb::Defuse() {
  // Stopped first, so the bomb cannot go off during the winning sound and delay.
  StopTimer();
  RunLocked({Sound("common/audio/level2/aud_win_bomb"), Wait("tmr_bomb_winend", WIN_DELAY)}, [this] { Win(); });
}

}  // namespace level2
