/*
 * Builds the satellite exhibit, which is reached by clicking the stepladder. Inside, the pliers, a
 * note and a collectable fragment lie apart from the main chain, in which fitting the solar
 * battery makes the panel fall away and enables the cosmonaut. The picture of the satellite in the
 * room follows the progress through four stages.
 */
#include "levels/levelext/hall_steps.h"
#include "levels/levelext/rm_entrancehall_4/entrance_hall.h"

namespace levelext {

using namespace kit;

void EntranceHall::AddSatellite() {
  Add(Click{.flag = "clk_stepladder_4",
            .place = "obj_entrancehall_4_clk_stepladder_4",
            .action = {Sound("common/audio/levelext/aud_clk_stepladder_4_entrancehall_4"),
                       Together({FadeOut("spr_entrancehall_4_satellite_star_1"),
                                 FadeIn("spr_entrancehall_4_satellite_star_2")})},
            .in_room = {Delete("obj_entrancehall_4_clk_stepladder_4", "spr_entrancehall_4_satellite_star_1"),
                        Show("spr_entrancehall_4_satellite_star_2"), OpenGate("gzz_entrancehall_4_satellite")}});

  // The last entry in finished_by is the name of the Fragment below, so the zone does not count as
  // finished while that collectable is still there.
  Zone& satellite =
      AddZone({.name = "zz_satellite",
               .gate = "gzz_entrancehall_4_satellite",
               .frame = FrameKind::Under,
               .finished_by = {"get_pliers_4", "get_cosmonaut", "use_sollarbattery", "get_collect_2_4_5"}});
  // A ScaleX of -1 mirrors the frame's corner piece, and PosX is set along with it so that the
  // mirrored piece sits where it should. Both are applied before the zone opens.
  satellite.Add(Hooks{.pre_open = {Set("pnt_int_frame_subroom_rgt_top_zz_satellite", Prop::PosX, -233),
                                   Set("pnt_int_frame_subroom_rgt_top_zz_satellite", Prop::ScaleX, -1)}});
  satellite.Add(Note{.object = "spr_satellite_note", .caption = "bbt_satellite_note"});
  satellite.Add(Fragment{.name = "get_collect_2_4_5", .object = "spr_satellite_collect_2"});

  // The room pictures form a chain. Taking the pliers replaces picture 1 with 2, the battery
  // replaces 2 with 3, and the cosmonaut replaces 3 with 4. Each step deletes the picture that the
  // one before it showed, so a new stage has to be linked in on both sides.
  satellite.Add(Take{.flag = "get_pliers_4",
                     .object = "spr_satellite_pliers_4",
                     .item = "inv_pliers_4",
                     .in_room = {Delete("gfx_satellite_pliers_4", "anm_entrancehall_4_satellite_1"),
                                 Show("anm_entrancehall_4_satellite_2")}});

  // The panel tilts first and drops afterwards. It moves from 27 to 300 by 0.5 and stays opaque
  // until then, so it fades only at the end of the fall, from 0.5 to 0.8.
  const Step hatch_falls = InOrder({Pulse("anm_satellite_xx", Prop::Ang, {{0, 0}, {0.5, 1}}),
                                    Together({Animate("anm_satellite_xx", Prop::PosY, {{0, 27}, {0.5, 300}}),
                                              Animate("anm_satellite_xx", Prop::Alp, {{0, 1}, {0.5, 1}, {0.8, 0}})})});
  // The panel that rattles on a refusal is the same object that falls here, so in_zone deletes it
  // once the battery is in.
  satellite.Add(Use{
      .flag = "use_sollarbattery",
      .item = "inv_sollarbattery",
      .place = "obj_satellite_use_sollarbattery",
      .refusal =
          Rattle("bbt_satellite_use_sollarbattery", "common/audio/levelext/aud_xx_metal_panel1", "anm_satellite_xx"),
      .action = {Sound("common/audio/levelext/aud_use_sollarbattery_entrancehall_4"),
                 FadeIn("spr_satellite_solar_battery"), hatch_falls},
      .in_room = {Show("anm_entrancehall_4_satellite_3"), Delete("anm_entrancehall_4_satellite_2")},
      .in_zone = {Delete("anm_satellite_xx", "obj_satellite_use_sollarbattery"), InputOn("spr_satellite_satellite"),
                  Enable("spr_satellite_cosmonaut"), Show("spr_satellite_solar_battery")}});

  satellite.Add(Take{.flag = "get_cosmonaut",
                     .object = "spr_satellite_cosmonaut",
                     .item = "inv_cosmonaut",
                     .in_room = {Delete("gfx_satellite_cosmonaut", "anm_entrancehall_4_satellite_3"),
                                 Show("anm_entrancehall_4_satellite_4")}});
}

}  // namespace levelext
