/*
 * Builds the study's bookcase as a chain of finds and locks. The magnifier and two books move the
 * books aside, which opens the way to a vase piece, the code lock's gate and the cover of a second
 * safe. Behind the cover the old fuse has to come out before the new one goes in, and the safe
 * then gives up a spiral piece. Each link switches on the input or the sprite that the next one
 * needs.
 */
#include "levels/level2/counters.h"
#include "levels/level2/rm_psychologiststudy_2/study.h"

namespace level2 {

using namespace kit;

void Study::AddBookcase() {
  Zone& bookcase = AddZone({.name = "zz_bookcase_2", .gate = "gzz_psychologiststudy_2_bookcase_2"});

  // Stops the sack's sound in two cases: when the zone closes, and as soon as the sack is taken
  // while the zone is still open.
  const Step quiet_sack = StopAmbience("common/audio/level2/aud_living_bag");
  bookcase.Add(Hooks{.pre_open = {When(Not("get_sack"), {Ambience("common/audio/level2/aud_living_bag")})},
                     .close = {quiet_sack}});
  bookcase.Add(Note{"spr_bookcase_2_note", "bbt_bookcase_2_note"});
  // The zone has no finished_by, so the last pickup closes it. Taken before the spiral piece, the
  // fragment leaves the zone open; taken after it, on a later visit, it closes the zone.
  bookcase.Add(Fragment{.name = "get_collect_2_2_2",
                        .object = "spr_bookcase_2_collect_2",
                        .after = {When("get_spiralpiece_2_3", {CloseZone()})}});

  // Switches on the place for the books, whose use also asks for this flag.
  bookcase.Add(Take{.flag = "get_magnifier",
                    .object = "spr_bookcase_2_magnifier",
                    .item = "inv_magnifier",
                    .in_room = {Delete("gfx_bookcase_2_magnifier"), InputOn("obj_bookcase_2_use_book_2_1")}});

  bookcase.Add(
      Take{.flag = "get_sack",
           .object = "spr_bookcase_2_sack",
           .item = "inv_sack",
           .in_bar = {NoDrag("inv_sack"), Show("spr_bookcase_2_sack")},
           .in_room = {Delete("gfx_bookcase_2_sack", "spr_psychologiststudy_2_bookcase_2_sack", "anm_bookcase_2_sack")},
           .after = {quiet_sack}});

  // Both books are asked for, although the player drags only the first: the action fades in the
  // two of them together.
  const Condition ready_for_books = {"get_magnifier", "get_book_2_1", "get_book_2_2"};
  // Three things are opened at once: the vase piece, the gate of the digitals and the cover of the
  // second safe. The note's PosZ is set too, and the books' clip is put on frame 350 instead of
  // being played again.
  bookcase.Add(
      Use{.flag = "use_book_2_1",
          .item = "inv_book_2_1",
          .place = "obj_bookcase_2_use_book_2_1",
          .needs = ready_for_books,
          .gate_needs = ready_for_books,
          .action = {Sound("common/audio/level2/aud_use_book_2_1_psychologiststudy_2"),
                     Together({FadeIn("spr_bookcase_2_book_2_1"), FadeIn("spr_bookcase_2_book_2_2")}),
                     Hide("obj_bookcase_2_usevideo"), Show("anm_bookcase_2_books"), Play("anm_bookcase_2_books")},
          .in_room = {Delete("spr_psychologiststudy_2_bookcase_2_video")},
          .in_zone = {Delete("obj_bookcase_2_use_book_2_1", "obj_bookcase_2_usevideo"), Show("anm_bookcase_2_books"),
                      Frame("anm_bookcase_2_books", 350), Set("spr_bookcase_2_note", Prop::PosZ, 0),
                      Enable("spr_bookcase_2_vasepiece_2_2"), OpenGate("gzz_bookcase_2_digitals"),
                      InputOn("obj_bookcase_2_clk_safedoor")}});

  bookcase.Add(
      Take{.flag = "get_vasepiece_2_2",
           .object = "spr_bookcase_2_vasepiece_2_2",
           .item = "inv_vasepiece_2_2",
           .in_room = {Delete("gfx_bookcase_2_vasepiece_2_2", "spr_psychologiststudy_2_bookcase_2_vasepiece")}});

  AddCodeLock(bookcase);
  bookcase.Add(Take{.flag = "get_doorsign_2",
                    .object = "spr_bookcase_2_doorsign_2",
                    .item = "inv_doorsign_2",
                    .in_room = {Delete("gfx_bookcase_2_doorsign_2")}});

  AddSecondSafe(bookcase);
}

// It opens by itself once its blown fuse has been replaced.
void Study::AddSecondSafe(Zone& bookcase) {
  // First of three steps that have to come in order: cover, old fuse, new fuse. Each deletes its
  // own place, so it can't be repeated, and the first two switch on the next place.
  bookcase.Add(Click{.flag = "clk_safedoor",
                     .place = "obj_bookcase_2_clk_safedoor",
                     .action = {Sound("common/audio/level2/aud_clk_panel"), Play("anm_bookcase_2_clk_safedoor")},
                     .in_room = {Delete("spr_psychologiststudy_2_bookcase_2_cover")},
                     .in_zone = {Delete("obj_bookcase_2_clk_safedoor", "anm_bookcase_2_clk_safedoor"),
                                 InputOn("obj_bookcase_2_clk_oldfuse")}});

  // Battery and smoke are hidden before the old fuse's clip is shown, and in_zone then deletes all
  // three.
  bookcase.Add(Click{
      .flag = "clk_oldfuse",
      .place = "obj_bookcase_2_clk_oldfuse",
      .action = {Sound("common/audio/level2/aud_clk_fuse"), Hide("anm_bookcase_2_battery", "anm_bookcase_2_smoke_2"),
                 Show("anm_bookcase_2_fuse_old"), Play("anm_bookcase_2_fuse_old")},
      .in_zone = {Delete("obj_bookcase_2_clk_oldfuse", "anm_bookcase_2_battery", "anm_bookcase_2_smoke_2",
                         "anm_bookcase_2_fuse_old"),
                  InputOn("obj_bookcase_2_use_fuse_2")}});

  // The new fuse fades in by 0.3 and is held until 0.6, a short pause before the closed safe is
  // swapped for its opening clip. The fuse itself comes from the power panel in the car park.
  bookcase.Add(Use{
      .flag = "use_fuse_2",
      .item = "inv_fuse_2",
      .place = "obj_bookcase_2_use_fuse_2",
      .needs = "clk_oldfuse",
      .gate_needs = "clk_oldfuse",
      .action = {Sound("common/audio/level2/aud_use_fuse_2_psychologiststudy_2"),
                 Animate("spr_bookcase_2_fuse", Prop::Alp, {{0, 0}, {0.3, 1}, {0.6, 1}}),
                 Hide("spr_bookcase_2_safe_2_close"), Show("anm_bookcase_2_safe_2_open"),
                 Play("anm_bookcase_2_safe_2_open")},
      .in_room = {Delete("spr_psychologiststudy_2_bookcase_2_safe_2_close"),
                  Show("spr_psychologiststudy_2_bookcase_2_safe_2_open")},
      .in_zone = {Delete("obj_bookcase_2_use_fuse_2", "spr_bookcase_2_safe_2_close"),
                  Enable("spr_bookcase_2_spiralpiece_2_3"), Show("spr_bookcase_2_fuse", "anm_bookcase_2_safe_2_open"),
                  Frame("anm_bookcase_2_safe_2_open", 350)}});

  // Goes into the same inventory item as the piece from the hatch, so the text is refreshed here
  // as well. The zone closes without asking for the fragment, which has its own closing step for
  // that case.
  bookcase.Add(
      Take{.flag = "get_spiralpiece_2_3",
           .object = "spr_bookcase_2_spiralpiece_2_3",
           .item = "inv_spiralpiece_2_1",
           .in_bar = {set_spiralpiece_text()},
           .in_room = {Delete("gfx_bookcase_2_spiralpiece_2_3", "spr_psychologiststudy_2_bookcase_2_spiralpiece")},
           .after = {CloseZone()}});
}

}  // namespace level2
