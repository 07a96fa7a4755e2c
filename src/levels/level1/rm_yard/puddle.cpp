/*
 * Builds the puddle zone as one chain. The wrench loosens the hose, the hose is taken, and the
 * working lighter then melts the ice over a star and a symbol. Each step enables the objects of a
 * later one or is named in its needs, and the last two takes finish the zone.
 */
#include "levels/level1/counters.h"
#include "levels/level1/rm_yard/yard.h"

namespace level1 {

using namespace kit;

namespace {

// Used both as the end of the animation and as the lasting angle, so the hose does not jump when
// one gives way to the other.
constexpr double LOOSE_HOSE_ANGLE = 0.1;

}  // namespace

void Yard::AddPuddle() {
  Zone& puddle = AddZone({.name = "zz_puddle",
                          .gate = "gzz_yard_puddle",
                          .frame = FrameKind::Under,
                          .finished_by = {"get_star_1_4", "get_twinssymbol"}});

  // The hose turns from 0 to 0.1 within one FADE, and in_zone sets the same 0.1 directly. The
  // lighter spot already gets its input here, one step before get_hose allows the lighter to be
  // used.
  puddle.Add(
      Use{.flag = "use_wrench",
          .item = "inv_wrench",
          .place = "obj_puddle_use_wrench",
          .action = {Sound("common/audio/level1/aud_use_wrench_yard"), Play("vid_puddle_use_wrench"),
                     Animate("spr_puddle_hose", Prop::Ang, {{0, 0}, {FADE, LOOSE_HOSE_ANGLE}})},
          .in_zone = {Delete("obj_puddle_use_wrench"), Frame("vid_puddle_use_wrench", 105), Enable("spr_puddle_hose"),
                      Set("spr_puddle_hose", Prop::Ang, LOOSE_HOSE_ANGLE), InputOn("obj_puddle_use_workinglighter")}});

  // The flight and the hint both start from the shadow sprite, not from the hose itself. The
  // lighter clip gets its new depth here, which is in time because use_workinglighter needs this
  // flag.
  puddle.Add(Take{
      .flag = "get_hose",
      .object = "spr_puddle_hose",
      .item = "inv_hose",
      .flies_from = "spr_puddle_hose_shadow",
      .hint_at = "spr_puddle_hose_shadow",
      .in_room = {Delete("gfx_puddle_hose", "spr_yard_puddle_hose"), Set("vid_puddle_use_lighter", Prop::PosZ, 6)}});

  // The still ice is hidden before the melting clip is shown, and the additional clip runs beside
  // it through Meanwhile. The star and the symbol are enabled only in in_zone, so neither can be
  // taken while the ice is there.
  puddle.Add(Use{.flag = "use_workinglighter",
                 .item = "inv_workinglighter",
                 .place = "obj_puddle_use_workinglighter",
                 .needs = "get_hose",
                 .gate_needs = "get_hose",
                 .refusal = {Caption("bbt_puddle_use_workinglighter"), Sound("common/audio/level1/aud_xx_ice"),
                             Meanwhile({Play("anm_puddle_sticks")}), Play("anm_puddle_ice")},
                 .action = {Sound("common/audio/level1/aud_use_workinglighter_yard"), Hide("anm_puddle_ice"),
                            Show("vid_puddle_use_lighter"), Meanwhile({Play("vid_puddle_use_lighter_add")}),
                            Play("vid_puddle_use_lighter")},
                 .in_room = {Delete("spr_yard_puddle_ice")},
                 .in_zone = {Delete("vid_puddle_use_lighter", "obj_puddle_use_workinglighter", "anm_puddle_ice"),
                             Enable("spr_puddle_star_1_4", "spr_puddle_twinssymbol")}});

  // Sets star_4 as the picture of the shared item inv_star.
  puddle.Add(Take{.flag = "get_star_1_4",
                  .object = "spr_puddle_star_1_4",
                  .item = "inv_star",
                  .in_bar = {Picture("inv_star", "assets/levels/level1/inv_deploy/inv_astronomersamulet/inv/star_4"),
                             set_star_icon()},
                  .in_room = {Delete("gfx_puddle_star_1_4", "spr_yard_puddle_star")}});

  puddle.Add(Take{.flag = "get_twinssymbol",
                  .object = "spr_puddle_twinssymbol",
                  .item = "inv_twinssymbol",
                  .in_bar = {Delete("spr_puddle_twins_symbol_sh")},
                  .in_room = {Delete("gfx_puddle_twinssymbol", "spr_yard_puddle_obj")}});
}

}  // namespace level1
