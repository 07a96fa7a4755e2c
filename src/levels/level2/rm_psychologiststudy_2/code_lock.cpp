/*
 * Builds the zone that holds the first safe's lock and takes the two pieces that make it playable.
 * Using both pieces switches the lock's input on, and a solved code runs the opening script, which
 * sets safe_about_to_open_ before the win closes the zone. The zone's close hook reads that
 * member, swings the safe open in the bookcase, clears the member and raises win_digitals. The
 * set, close, clear and raise steps depend on that order.
 */
#include "levels/kit/puzzle_hosts.h"
#include "levels/level2/rm_psychologiststudy_2/study.h"
#include "levels/level2/sequence_lock.h"

namespace level2 {

using namespace kit;

namespace {

// Angle of a lever whose position is not set; a set lever stands at 0. TurnLever and DrawLever
// must agree on both ends, because the lock redraws the levers after a press that does not solve
// it.
constexpr double LEVER_AT_REST = 0.5;

// Serves as both the button and its light, so the lock takes input off this picture and raises its
// alpha to 1 while the number is lit.
std::string Button(int number) { return Join("spr_digitals_mmg_butto_", number, "_press"); }
std::string Lever(int position) { return Join("spr_digitals_mmg_lever_", position); }

Step TurnLever(int position, bool set) {
  if (set) return Animate(Lever(position), Prop::Ang, {{0, LEVER_AT_REST}, {FADE, 0, Ease::InOut}});
  return InOrder({Sound("common/audio/level2/aud_turn_valve"),
                  Animate(Lever(position), Prop::Ang, {{0, 0}, {FADE, 0}, {2 * FADE, LEVER_AT_REST, Ease::InOut}})});
}

// Gives the standing angle without motion. With two positions set, levers 1 and 2 get 0 while 3
// and 4 get 0.5.
Step DrawLever(int position, bool set) { return Set(Lever(position), Prop::Ang, set ? 0 : LEVER_AT_REST); }

}  // namespace

// The lock of the bookcase's first safe, which works once its two pieces are in.
void Study::AddCodeLock(Zone& bookcase) {
  Zone& digitals = AddZone({.name = "zz_digitals", .gate = "gzz_bookcase_2_digitals", .inside = &bookcase});

  // Shared by the lock's setup and by both pieces below, so that the puzzle and its input become
  // available on the same terms.
  const Condition both_pieces = {"use_trianglepiece", "use_pentagonalpiece"};
  auto& lock = AddPuzzle<SequenceLock<SafeCode>>(
      digitals, PuzzleSetup{.name = "digitals", .playable = both_pieces, .hint_at = "obj_digitals_mmg"},
      SequenceLockLook{
          .buttons = 10,
          .button = Button,
          .light = Button,
          .right = {Sound("common/audio/level2/aud_clk_knob1"), Sound("common/audio/level2/aud_turn_valve1")},
          .wrong = {Sound("common/audio/level2/aud_clk_knob1"), Wait("tmr_digitals_sound", FADE),
                    Sound("common/audio/level2/aud_declk_knob1")},
          .opening = {Sound("common/audio/level2/aud_win_bookcase_2"), Hide("obj_digitals_mmg_lever"),
                      Show("anm_digitals_mmg_pen"), Play("anm_digitals_mmg_pen"),
                      Call([this] { safe_about_to_open_ = true; })},
          .move_part = TurnLever,
          .draw_part = DrawLever});

  const struct {
    const char *flag, *item, *place, *in_lock, *in_bookcase;
  } pieces[] = {
      {"use_trianglepiece", "inv_trianglepiece", "obj_digitals_use_trianglepiece", "spr_digitals_mmg_trianglepiece",
       "spr_bookcase_2_trianglepiece"},
      {"use_pentagonalpiece", "inv_pentagonalpiece", "obj_digitals_use_pentagonalpiece",
       "spr_digitals_mmg_pentagonalpiece", "spr_bookcase_2_pentagonalpiece"},
  };
  // The pieces can go in either order. Each one carries the check for both flags, so the one
  // placed second turns on the lock's input and hides the dead keys.
  for (const auto& piece : pieces) {
    digitals.Add(
        Use{.flag = piece.flag,
            .item = piece.item,
            .place = piece.place,
            .needs = "use_book_2_1",
            .gate_needs = "use_book_2_1",
            .action = {Sound("common/audio/level2/aud_use_trianglepiece_psychologiststudy_2"), FadeIn(piece.in_lock)},
            .in_zone = {Delete(piece.place), Show(piece.in_lock),
                        When(both_pieces, {InputOn("obj_digitals_mmg"), Hide("spr_digitals_keys_dead")})},
            .after = {lock.Begin()}});
    bookcase.Add(Consequence{.flag = piece.flag, .in_zone = {Show(piece.in_bookcase)}});
  }

  // True whenever no swing is pending, not only once the safe has been won. It captures this and
  // reads the member at each evaluation, so it follows the change made by the opening script.
  const Condition safe_open = [this] { return !safe_about_to_open_; };
  // Held back while the swing is pending; otherwise the still frame 350 would stand in the
  // bookcase before the animation has played.
  bookcase.Add(Consequence{
      .flag = "win_digitals",
      .in_room = {When(safe_open, {Delete("spr_psychologiststudy_2_bookcase_2_safe_1_close"),
                                   Show("spr_psychologiststudy_2_bookcase_2_safe_1_open")})},
      .in_zone = {When(safe_open, {Delete("gzz_bookcase_2_digitals", "spr_bookcase_2_safe_1_close"),
                                   Show("anm_bookcase_2_safe_1_open"), Frame("anm_bookcase_2_safe_1_open", 350),
                                   Enable("spr_bookcase_2_doorsign_2")})}});
  // Closing the zone without a win does nothing here, as the member is still false. After a win
  // the input stays locked for the swing, and the member is cleared before win_digitals is raised
  // so that steps hung on that flag find safe_open true.
  digitals.Add(Hooks{
      .close = {When(Not(safe_open), {Lock(), Hide("spr_bookcase_2_safe_1_close"), Show("anm_bookcase_2_safe_1_open"),
                                      Play("anm_bookcase_2_safe_1_open"), Unlock(),
                                      Call([this] { safe_about_to_open_ = false; }), Raise("win_digitals")})}});
}

}  // namespace level2
