/*
 * Builds the window, the last zone on the way out of the nursery. Taking inv_rectanglesymbol makes
 * room for inv_turningknob from the kitchen sink, which opens the window for inv_rope_2. The rope
 * finishes the zone, and closing it starts the pursuit video.
 */
#include "levels/level2/rm_nursery/nursery.h"

namespace level2 {

using namespace kit;

void Nursery::AddWindow() {
  Zone& window = AddZone({.name = "zz_window", .gate = "gzz_nursery_window", .finished_by = {"use_rope_2"}});

  // Closing before the rope is in place triggers nothing. BackInRoom goes first because the
  // pursuit beat belongs to the room, not to this zone.
  window.Add(
      Hooks{.close = {When("use_rope_2", {BackInRoom("tmr_nursery_gotomg"), Perform("vid_nursery_inpursuit")})}});
  window.Add(Fragment{.name = "get_collect_2_2_9", .object = "spr_window_collect_9"});

  window.Add(Take{.flag = "get_rectanglesymbol",
                  .object = "spr_window_rectanglesymbol",
                  .item = "inv_rectanglesymbol",
                  .in_room = {Delete("gfx_window_rectanglesymbol", "spr_nursery_window_rectangle"),
                              InputOn("obj_window_use_turningknob")}});

  // The refusal plays in place of anm_window_radiance and then resets it to frame 0; the action
  // hides that object before showing the opening window.
  window.Add(
      Use{.flag = "use_turningknob",
          .item = "inv_turningknob",
          .place = "obj_window_use_turningknob",
          .needs = "get_rectanglesymbol",
          .gate_needs = "get_rectanglesymbol",
          .refusal = {Caption("bbt_window_use_turningknob"), Sound("common/audio/level2/aud_xx_window"),
                      PlayInstead("anm_window_close", "anm_window_radiance"), Frame("anm_window_radiance", 0)},
          .action = {Sound("common/audio/level2/aud_use_turningknob_nursery"), Hide("anm_window_radiance"),
                     Show("anm_window_open"), Play("anm_window_open")},
          .in_room = {Delete("spr_nursery_window_close"), Show("spr_window_open")},
          .in_zone = {Delete("obj_window_use_turningknob", "anm_window_radiance", "anm_window_close"),
                      InputOn("obj_window_use_rope_2"), Show("anm_window_open"), Frame("anm_window_open", 350)}});

  // Opens the gate used by the win_pursue challenge, which the room registers with its story.
  window.Add(Use{.flag = "use_rope_2",
                 .item = "inv_rope_2",
                 .place = "obj_window_use_rope_2",
                 .needs = "use_turningknob",
                 .action = {Sound("common/audio/level2/aud_use_rope_2_nursery"), FadeIn("obj_window_rope")},
                 .in_room = {OpenGate("gmg_nursery_pursue"), Show("spr_nursery_window_rope")},
                 .in_zone = {Delete("obj_window_use_rope_2"), Show("obj_window_rope")}});
}

}  // namespace level2
