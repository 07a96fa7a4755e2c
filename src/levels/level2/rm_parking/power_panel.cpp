/*
 * Builds a panel that is opened in two moves and holds a fuse. The scraper removes the stickers
 * and switches on the place for the clamp; the clamp opens the door and enables the fuse, which
 * finishes the zone. Scraper and clamp both come from the sign, and the fuse is used on the second
 * safe in the study's bookcase.
 */
#include "levels/level2/rm_parking/parking.h"

namespace level2 {

using namespace kit;

// The coin cannot be left behind: the clip that opens the panel is got with what the coin buys.
void Parking::AddPowerPanel() {
  Zone& panel = AddZone({.name = "zz_powerpanel",
                         .gate = "gzz_parking_powerpanel",
                         .frame = FrameKind::None,
                         .finished_by = {"get_fuse_2"}});

  panel.Add(
      Take{.flag = "get_coin_2",
           .object = "spr_powerpanel_coin_2",
           .item = "inv_coin_2",
           .in_room = {Delete("gfx_powerpanel_coin_2", "spr_powerpanel_coin_2_over", "spr_parking_powerpanel_coin")}});

  // Each stage of the closed panel has its own refusal clip. Here anm_powerpanel_close_xx is
  // deleted and anm_powerpanel_close_xx_1 is shown in its place, which the clamp's refusal then
  // plays.
  panel.Add(Use{.flag = "use_scraper_2",
                .item = "inv_scraper_2",
                .place = "obj_powerpanel_use_scraper_2",
                .refusal = {Caption("bbt_powerpanel_use_scraper_2"), Sound("common/audio/level2/aud_xx_metal_panel"),
                            Play("anm_powerpanel_close_xx")},
                .action = {Sound("common/audio/level2/aud_use_scraper_2_parking"), Hide("anm_powerpanel_close_xx"),
                           Show("anm_powerpanel_scraper"), Play("anm_powerpanel_scraper")},
                .in_room = {Delete("spr_parking_powerpanel_stickers")},
                .in_zone = {Delete("obj_powerpanel_use_scraper_2", "anm_powerpanel_close_xx", "anm_powerpanel_scraper"),
                            InputOn("obj_powerpanel_use_clamp"), Show("anm_powerpanel_close_xx_1")}});

  // The action plays the opening clip, while in_zone sets it straight to frame 350, so the door
  // stands open without being played again. The fuse can't be reached before this, as its sprite
  // is enabled here.
  panel.Add(
      Use{.flag = "use_clamp",
          .item = "inv_clamp",
          .place = "obj_powerpanel_use_clamp",
          .needs = "use_scraper_2",
          .gate_needs = "use_scraper_2",
          .refusal = {Caption("bbt_powerpanel_use_clamp"), Play("anm_powerpanel_close_xx_1")},
          .action = {Sound("common/audio/level2/aud_use_clamp_parking"), Hide("anm_powerpanel_close_xx_1"),
                     PlayInstead("anm_powerpanel_clip"), Show("anm_powerpanel_open"), Play("anm_powerpanel_open")},
          .in_room = {Delete("spr_parking_powerpanel_door"), Show("spr_parking_powerpanel_open")},
          .in_zone = {Delete("obj_powerpanel_use_clamp", "obj_powerpanel_close"), Enable("spr_powerpanel_fuse_2"),
                      Show("anm_powerpanel_open"), Frame("anm_powerpanel_open", 350)}});

  panel.Add(Take{.flag = "get_fuse_2",
                 .object = "spr_powerpanel_fuse_2",
                 .item = "inv_fuse_2",
                 .in_room = {Delete("gfx_powerpanel_fuse_2", "spr_parking_powerpanel_fuse")}});
}

}  // namespace level2
