/*
 * Builds the sign's zone, which supplies both tools for the power panel. The elf drives off the
 * crow, and that enables the scraper and meets the condition for using the claw. The claw then
 * frees the clamp. Taking scraper and clamp finishes the zone.
 */
#include "levels/level2/rm_parking/parking.h"

namespace level2 {

using namespace kit;

void Parking::AddSign() {
  Zone& sign = AddZone({.name = "zz_sign_2",
                        .gate = "gzz_parking_sign_2",
                        .frame = FrameKind::None,
                        .close_button = Vec2{-135, -185},
                        .finished_by = {"get_scraper_2", "get_clamp"},
                        .opens_at = {512, 420}});

  // The flag is use_elf_2_2 although the item is inv_elf_2, and the claw's needs ask for the flag.
  // The inner InOrder keeps Show ahead of Play for the crow's flight, while Together lets it run
  // alongside the elf's clip.
  sign.Add(
      Use{.flag = "use_elf_2_2",
          .item = "inv_elf_2",
          .place = "obj_sign_2_use_elf_2",
          .returns_from = "vid_sign_2_use_elf",
          .refusal = {Caption("bbt_sign_2_use_elf_2"), Sound("common/audio/level2/aud_xx_crows"),
                      PlayInstead("anm_sign_2_crow_xx", "anm_sign_2_crow")},
          .action = {Sound("common/audio/level2/aud_use_elf_2_parking"), Hide("anm_sign_2_crow"),
                     Show("vid_sign_2_use_elf"),
                     Together({Play("vid_sign_2_use_elf"),
                               InOrder({Show("anm_sign_2_crow_away"), Play("anm_sign_2_crow_away")})})},
          .in_room = {Delete("obj_parking_sign_2_crow", "spr_parking_sign_2_crow_2", "anm_parking_crow")},
          .in_zone = {Delete("obj_sign_2_use_elf_2", "anm_sign_2_crow", "anm_sign_2_crow_xx", "anm_sign_2_crow_away"),
                      Enable("spr_sign_2_scraper_2")}});

  sign.Add(Take{.flag = "get_scraper_2",
                .object = "spr_sign_2_scraper_2",
                .item = "inv_scraper_2",
                .in_room = {Delete("gfx_sign_2_scraper_2")}});

  // The clamp's alpha stays at 0 until 2.3 and reaches 1 at 2.4, so it appears late in the move
  // and not at its start. in_zone shows the clamp at once and puts the clip on frame 300 instead
  // of playing it.
  sign.Add(Use{.flag = "use_claw",
               .item = "inv_claw",
               .place = "obj_sign_2_use_claw",
               .needs = "use_elf_2_2",
               .refusal = {Caption("bbt_sign_2_use_claw"), Sound("common/audio/level2/aud_xx_metal_plate"),
                           Play("anm_sign_2_xx")},
               .action = {Sound("common/audio/level2/aud_use_claw_parking"), Show("anm_sign_2_use_hammer"),
                          Hide("anm_sign_2_xx"),
                          Together({Play("anm_sign_2_use_hammer"), Play("anm_sign_2_claw"),
                                    Animate("obj_sign_2_clamp", Prop::Alp, {{0, 0}, {2.3, 0}, {2.4, 1}})})},
               .in_zone = {Delete("obj_sign_2_use_claw", "anm_sign_2_xx"), Enable("spr_sign_2_clamp"),
                           Show("anm_sign_2_use_hammer", "obj_sign_2_clamp"), Frame("anm_sign_2_use_hammer", 300)}});

  // What the player takes is spr_sign_2_clamp, enabled by the claw, and not obj_sign_2_clamp,
  // which the claw's action fades in.
  sign.Add(Take{.flag = "get_clamp",
                .object = "spr_sign_2_clamp",
                .item = "inv_clamp",
                .in_room = {Delete("gfx_sign_2_clamp", "spr_sign_2_clamp_shadow")}});
}

}  // namespace level2
