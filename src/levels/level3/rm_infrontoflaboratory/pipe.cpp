/*
 * Fills the pipe's zone, the source of the faucet that the hydrant needs. The flame symbol has to
 * be taken before the wrench can be used, and the wrench then takes the faucet without another
 * press. The drawer part and the fragment stand outside that order.
 */
#include "levels/level3/counters.h"
#include "levels/level3/rm_infrontoflaboratory/forecourt.h"

namespace level3 {

using namespace kit;

void Forecourt::AddPipe() {
  // The list in finished_by names every flag that this method adds to the zone. A new pickup or
  // use here needs its flag in the list as well, or the zone can count as finished without it.
  Zone& pipe = AddZone({.name = "zz_pipe_3",
                        .gate = "gzz_infrontoflaboratory_pipe_3",
                        .frame = FrameKind::None,
                        .finished_by = {"get_flamesymbol_3_1", "get_drawerpart_3_1", "get_faucet", "use_wrench_3",
                                        "get_collect_2_3_1"}});

  pipe.Add(Fragment{.name = "get_collect_2_3_1", .object = "spr_pipe_3_collect_2"});
  pipe.Add(Take{.flag = "get_flamesymbol_3_1",
                .object = "spr_pipe_3_flamesymbol_3_1",
                .item = "inv_flamesymbol_3_1",
                .in_bar = {set_flamesymbol()},
                .in_room = {Delete("gfx_pipe_3_flamesymbol_3_1", "spr_infrontoflaboratory_pipe_fire")}});
  pipe.Add(Take{.flag = "get_drawerpart_3_1",
                .object = "spr_pipe_3_drawerpart_3_1",
                .item = "inv_drawerpart_3_1",
                .in_bar = {Show("spr_drawerwithhandle_plus_light")},
                .in_room = {Delete("gfx_pipe_3_drawerpart_3_1", "spr_infrontoflaboratory_pipe_item")}});

  // The refusal plays vid_pipe_3_xx, so the action has to hide that film when it shows its own,
  // and in_zone deletes it for good. The valve is only hidden here; its deletion belongs to
  // get_faucet, which is performed in after.
  pipe.Add(Use{
      .flag = "use_wrench_3",
      .item = "inv_wrench_3",
      .place = "obj_pipe_3_use_wrench_3",
      .needs = "get_flamesymbol_3_1",
      .gate_needs = "get_flamesymbol_3_1",
      .refusal = {Caption("bbt_pipe_3_use_wrench_3"), Sound("common/audio/level3/aud_xx_valve"), Play("vid_pipe_3_xx")},
      .action = {Sound("common/audio/level3/aud_use_wrench_3_infrontoflaboratory"), Show("vid_pipe_3_use_key"),
                 Hide("vid_pipe_3_xx"), Play("vid_pipe_3_use_key"), Hide("vid_pipe_3_use_key", "obj_pipe_3_valve"),
                 Show("vid_pipe_3_take_valve"), Play("vid_pipe_3_take_valve")},
      .in_zone = {Delete("obj_pipe_3_use_wrench_3", "vid_pipe_3_take_valve", "vid_pipe_3_use_key", "vid_pipe_3_xx"),
                  Reveal("spr_pipe_3_faucet")},
      .after = {Perform("get_faucet")}});
  pipe.Add(Take{.flag = "get_faucet",
                .object = "spr_pipe_3_faucet",
                .item = "inv_faucet",
                .in_room = {Delete("gfx_pipe_3_faucet", "obj_pipe_3_valve", "spr_infrontoflaboratory_pipe_valve")}});
}

}  // namespace level3
