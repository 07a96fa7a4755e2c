/*
 * Sets up the vases close-up, where a phial, a crystal ball and a book come out in turn and three
 * vase pieces go back in. The third piece opens the gate to ho_vase, and closing the mended zone
 * leads there. Winning that challenge deletes the gate.
 */
#include "levels/level2/counters.h"
#include "levels/level2/rm_psychologiststudy_2/study.h"

namespace level2 {

using namespace kit;

void Study::AddVases() {
  Zone& vases = AddZone({.name = "zz_vases",
                         .gate = "gzz_psychologiststudy_2_vases",
                         .frame = FrameKind::Under,
                         .finished_by = {"use_vasepiece_2_1", "use_vasepiece_2_2", "use_vasepiece_2_3"}});

  // Holds only with all three pieces in. The same flags finish the zone above, so the two lists
  // must change together.
  const Condition mended = {"use_vasepiece_2_1", "use_vasepiece_2_2", "use_vasepiece_2_3"};
  vases.Add(Hooks{.close = {When(mended, {BackInRoom("tmr_psychologiststudy_2_gotoho"), GotoRoom("ho_vase")})}});

  // First in a chain: the phial enables the crystal ball, which in turn enables the book.
  vases.Add(Take{
      .flag = "get_phial",
      .object = "spr_vases_phial",
      .item = "inv_phial",
      .in_room = {Delete("gfx_vases_phial", "spr_psychologiststudy_2_vases_phial"), Enable("spr_vases_crystalball")}});

  vases.Add(Take{.flag = "get_crystalball",
                 .object = "spr_vases_crystalball",
                 .item = "inv_crystalball",
                 .in_bar = {NoDrag("inv_crystalball")},
                 .in_room = {Delete("gfx_vases_crystalball", "spr_psychologiststudy_2_vases_crystalball"),
                             Enable("spr_vases_book_2_2")}});

  // The flag is this book's own, but the item is inv_book_2_1, the same one the door's book gives.
  // Both pickups run set_book_text to keep that shared icon up to date.
  vases.Add(Take{.flag = "get_book_2_2",
                 .object = "spr_vases_book_2_2",
                 .item = "inv_book_2_1",
                 .in_bar = {set_book_text()},
                 .in_room = {Delete("gfx_vases_book_2_2", "spr_psychologiststudy_2_vases_book_2_2")}});

  // Here in_zone is the piece's picture in the close-up and in_room its picture in the study, so a
  // new row needs both.
  const struct {
    const char *flag, *item, *place, *in_zone, *in_room;
  } pieces[] = {
      {"use_vasepiece_2_1", "inv_vasepiece_2_1", "obj_vases_use_vasepiece_2_1", "spr_vases_part_1",
       "spr_psychologiststudy_2_vases_vasepiece_2_1"},
      {"use_vasepiece_2_2", "inv_vasepiece_2_2", "obj_vases_use_vasepiece_2_2", "spr_vases_part_2",
       "spr_psychologiststudy_2_vases_vasepiece_2_2"},
      {"use_vasepiece_2_3", "inv_vasepiece_2_3", "obj_vases_use_vasepiece_2_3", "spr_vases_part_3",
       "spr_psychologiststudy_2_vases_vasepiece_2_3"},
  };
  // The pieces can go in any order, since each has its own place. Each one checks mended: with
  // pieces 1 and 3 in, using piece 2 sets the last flag and opens the gate.
  for (const auto& piece : pieces) {
    vases.Add(
        Use{.flag = piece.flag,
            .item = piece.item,
            .place = piece.place,
            .action = {Sound("common/audio/level2/aud_use_vasepiece_2_1_psychologiststudy_2"), FadeIn(piece.in_zone)},
            .in_room = {Show(piece.in_room), When(mended, {OpenGate("gho_psychologiststudy_2_vase")})},
            .in_zone = {Delete(piece.place), Show(piece.in_zone)}});
  }

  Add(Challenge{.flag = "win_vase",
                .location = "ho_vase",
                .gate = "gho_psychologiststudy_2_vase",
                .in_room = {Delete("gho_psychologiststudy_2_vase")}});
}

}  // namespace level2
