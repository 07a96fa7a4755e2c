/*
 * Builds the quad bike's zone, from which the player drives to the next room. Using the address
 * performs the button's click, the click fades in the map puzzle and begins it, and winning
 * finishes the zone. When the zone then closes, its hook performs the trip, which goes to the
 * house. The zone also swaps the far engine sound for the near one while it is open.
 */
#include "levels/kit/puzzle_hosts.h"
#include "levels/level2/rm_parking/navigator_puzzle.h"
#include "levels/level2/rm_parking/parking.h"

namespace level2 {

using namespace kit;

void Parking::AddQuadBike() {
  Zone& bike = AddZone({.name = "zz_quadbike",
                        .gate = "gzz_parking_quadbike",
                        .frame = FrameKind::Under,
                        .finished_by = {"win_navigate"}});
  NavigatorPuzzle& navigator = AddPuzzle<NavigatorPuzzle>(bike);

  // The idling engine is heard from afar in the room and from near in the zone, where it shakes the hook.
  const Step far_engine = Ambience("common/audio/level2/aud_engine_far_env");
  // Needed twice: when the room closes, and when the near engine takes over in the zone.
  const Step stop_far_engine = StopAmbience("common/audio/level2/aud_engine_far_env");
  Add(Hooks{.pre_open = {far_engine}, .close = {stop_far_engine}});
  bike.Add(Hooks{.pre_open = {Ambience("common/audio/level2/aud_engine_env"), stop_far_engine},
                 .pre_close = {StopAmbience("common/audio/level2/aud_engine_env"), far_engine},
                 .close = {When("win_navigate", {BackInRoom("tmr_parking_trip"), Perform("vid_parking_trip")})}});
  // Shakes the hook between -83 and -82 in a loop of 0.2.
  Run({Pulse("spr_quadbike_hook_2", Prop::PosY, {{0, -83}, {0.1, -82}, {0.2, -83}})});

  // The pen's clip is stopped for the refusal, then put back to frame 0 before it loops again, so
  // that it restarts from its beginning.
  bike.Add(Refusal{
      {"obj_quadbike_clk_lever"},
      {Caption("bbt_quadbike_use_address"), Sound("common/audio/level2/aud_xx_quadbike"), Stop("anm_quadbike_pen"),
       PlayInstead("anm_quadbike_xx", "anm_quadbike_pen"), Frame("anm_quadbike_pen", 0), Loop("anm_quadbike_pen")}});

  // The shaking is an animation of the sprite itself and has to be stopped once the hook is taken.
  bike.Add(Take{.flag = "get_hook_2",
                .object = "spr_quadbike_hook_2",
                .item = "inv_hook_2",
                .in_bar = {Change("spr_quadbike_hook_2", [](const Obj& hook) { hook.StopAnimation(Prop::PosY); })},
                .in_room = {Delete("gfx_quadbike_hook_2", "spr_parking_quadbike_item")}});

  bike.Add(Use{
      .flag = "use_address",
      .item = "inv_address",
      .place = "obj_quadbike_use_address",
      .refusal = {Caption("bbt_quadbike_use_address")},
      .action = {Sound("common/audio/level2/aud_use_address_parking"), FadeIn("anm_quadbike_paper")},
      .in_zone = {Delete("obj_quadbike_use_address"), Show("anm_quadbike_paper"), InputOn("obj_quadbike_clk_button")},
      .after = {Perform("clk_bikebutton")}});

  // Restore runs before the board fades in, so the pieces are dealt with before they can be seen.
  // The lambda captures a reference to the puzzle itself, not to a local object, so it can run
  // after this method has returned, as long as the puzzle lives.
  bike.Add(Click{.flag = "clk_bikebutton",
                 .place = "obj_quadbike_clk_button",
                 .action = {Sound("common/audio/level2/aud_clk_knob3"), Play("anm_quadbike_clk_button"),
                            Call([&navigator] { navigator.Restore(); }),
                            Together({FadeIn("obj_quadbike_mmg"), FadeOut("spr_quadbike_off")})},
                 .in_zone = {Delete("obj_quadbike_clk_button"), Reveal("obj_quadbike_mmg"), Hide("spr_quadbike_off")},
                 .after = {navigator.Begin()}});
}

}  // namespace level2
