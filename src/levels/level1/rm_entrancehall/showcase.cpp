/*
 * Builds the showcase close-up as one long chain: the lantern lights it, the diamond deals with
 * the glass, and the moon symbol found behind it makes room for the universe symbol, which opens
 * the inner door. Behind that lie the study lock element and the meteor symbol, the latter reached
 * with tweezers. Most steps switch on the place or object that the next one needs, and also update
 * the small showcase seen from the hall.
 */
#include "levels/level1/rm_entrancehall/entrance_hall.h"

namespace level1 {

using namespace kit;

void EntranceHall::AddShowcase() {
  // The meteor symbol comes at the end of the chain, so its flag implies that the lantern, the
  // diamond, the universe symbol and the tweezers have been used. The collectible is counted
  // separately because it lies outside the chain.
  Zone& showcase = AddZone({.name = "zz_showcase",
                            .gate = "gzz_entrancehall_showcase",
                            .frame = FrameKind::Under,
                            .finished_by = {"get_meteorsymbol", "get_collect_2_1_5"}});

  // The close button sits on the top edge, above the picture, and leans with the shelf's moulding.
  showcase.Add(Hooks{.pre_open = {Position("pnt_int_frame_subroom_rgt_top_zz_showcase", {-205, -240}),
                                  Set("pnt_int_frame_subroom_rgt_top_zz_showcase", Prop::Ang, 2.05)}});
  // The note is revealed by the lantern; until then its dark picture stands in its place.
  showcase.Add(Note{.object = "spr_showcase_note", .caption = "bbt_showcase_badge"});
  showcase.Add(Fragment{.name = "get_collect_2_1_5", .object = "spr_showcase_collect_2"});

  // The only use here without .needs, so the chain starts with it. The dark note is hidden before
  // the lamp plays. The zone is then left lit: the back is shown, the collectible gets another
  // picture, and the place for the diamond begins to take input.
  showcase.Add(
      Use{.flag = "use_brightlantern",
          .item = "inv_brightlantern",
          .place = "obj_showcase_use_brightlantern",
          .action = {Sound("common/audio/level1/aud_use_brightlantern_entrancehall"), Hide("spr_showcase_note_dark"),
                     Show("anm_showcase_lamp"), Play("anm_showcase_lamp")},
          .in_room = {Show("obj_entrancehall_showcase_light"), Delete("spr_entrancehall_showcase_dark")},
          .in_zone = {
              Delete("obj_showcase_use_brightlantern", "anm_showcase_lamp", "spr_showcase_note_dark"),
              Show("obj_showcase_back"), InputOn("obj_showcase_use_diamond"), Reveal("spr_showcase_note"),
              Picture("spr_showcase_collect_2", "assets/levels/level1/rm_entrancehall/zz_showcase/layers/collect_1")}});

  // The same flag stands in .needs and .gate_needs, as in the later uses, so both the place and
  // the zone's gate wait for the light. The glass is deleted from the hall's view, and the moon
  // symbol can now be taken.
  showcase.Add(Use{.flag = "use_diamond",
                   .item = "inv_diamond",
                   .place = "obj_showcase_use_diamond",
                   .needs = "use_brightlantern",
                   .gate_needs = "use_brightlantern",
                   .action = {Sound("common/audio/level1/aud_use_diamond_entrancehall"),
                              Show("anm_showcase_use_diamond"), Play("anm_showcase_use_diamond")},
                   .in_room = {Delete("spr_entrancehall_showcase_glass")},
                   .in_zone = {Delete("obj_showcase_use_diamond", "anm_showcase_use_diamond"), Show("obj_showcase_cap"),
                               Reveal("spr_showcase_moonsymbol")}});

  // The place for the universe symbol takes input only after this, so the moon symbol must be out
  // before the other goes in.
  showcase.Add(Take{.flag = "get_moonsymbol",
                    .object = "spr_showcase_moonsymbol",
                    .item = "inv_moonsymbol",
                    .in_room = {Delete("gfx_showcase_moonsymbol"), InputOn("obj_showcase_use_universesymbol")}});

  // The symbol fades in over one FADE and stands for another before the closed door is hidden and
  // the opening plays. The zone's lasting state sets the animation to frame 300 directly instead
  // of playing it, so the door stands open without repeating the movement. It also enables both
  // the lock element and the place for the tweezers.
  showcase.Add(
      Use{.flag = "use_universesymbol",
          .item = "inv_universesymbol",
          .place = "obj_showcase_use_universesymbol",
          .needs = "get_moonsymbol",
          .gate_needs = "get_moonsymbol",
          .action = {Sound("common/audio/level1/aud_use_universesymbol_entrancehall"),
                     Animate("spr_showcase_symbol", Prop::Alp, {{0, 0}, {FADE, 1}, {2 * FADE, 1}}),
                     Hide("spr_showcase_close_door"), Show("obj_showcase_cap_open"), Play("anm_showcase_use_amulet")},
          .in_room = {Delete("spr_entrancehall_showcase_close")},
          .in_zone = {Delete("obj_showcase_use_universesymbol", "spr_showcase_close_door"),
                      Reveal("obj_showcase_cap_open"), Frame("anm_showcase_use_amulet", 300),
                      Enable("spr_showcase_studylockelement"), InputOn("obj_showcase_use_tweezersforlenses")}});

  // Depends on the universe symbol through Enable rather than .needs: the sprite cannot be taken
  // until that step has enabled it.
  showcase.Add(Take{.flag = "get_studylockelement",
                    .object = "spr_showcase_studylockelement",
                    .item = "inv_studylockelement",
                    .in_room = {Delete("gfx_showcase_studylockelement")}});

  // Two names are at work: obj_showcase_meteorsymbol is hidden while the tweezers animation shows
  // the symbol being moved, then shown again with spr_showcase_meteorsymbol at its new position.
  // Without the hiding, the symbol would be seen twice. The refusal only nudges it.
  showcase.Add(Use{
      .flag = "use_tweezersforlenses",
      .item = "inv_tweezersforlenses",
      .place = "obj_showcase_use_tweezersforlenses",
      .needs = "use_universesymbol",
      .gate_needs = "use_universesymbol",
      .refusal = {Caption("bbt_showcase_use_tweezersforlenses"), Sound("common/audio/level1/aud_xx_metal_tin_touch"),
                  Nudge("spr_showcase_meteorsymbol", {8, -1})},
      .action = {Sound("common/audio/level1/aud_use_tweezersforlenses_entrancehall"), Hide("obj_showcase_meteorsymbol"),
                 Show("anm_showcase_use_tweezers"), Play("anm_showcase_use_tweezers")},
      .in_zone = {Delete("obj_showcase_use_tweezersforlenses", "anm_showcase_use_tweezers"),
                  Show("obj_showcase_meteorsymbol"), Position("spr_showcase_meteorsymbol", {260, -63}),
                  Enable("spr_showcase_meteorsymbol"), Activate("gfx_showcase_meteorsymbol")},
      .after = {Perform("get_meteorsymbol")}});

  // The tweezers perform this take in .after, so the symbol goes to the bar without another press.
  // Its flag is one of the two that finish the zone.
  showcase.Add(Take{.flag = "get_meteorsymbol",
                    .object = "spr_showcase_meteorsymbol",
                    .item = "inv_meteorsymbol",
                    .in_room = {Delete("gfx_showcase_meteorsymbol")}});
}

}  // namespace level1
