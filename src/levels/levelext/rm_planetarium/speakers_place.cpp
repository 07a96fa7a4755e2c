/*
 * Builds the speaker's desk from two chains and some loose finds. Taking the battery brings down
 * the cup and leaves a splinter in view, but the splinter can be picked up only after the shawl
 * has been used. The key opens the drawer, which holds the book and the sphere element. The note,
 * the fragment and the cassette part wait for neither chain.
 */
#include "levels/levelext/rm_planetarium/planetarium.h"

#include "levels/levelext/counters.h"

namespace levelext {

using namespace kit;

void Planetarium::AddSpeakersPlace() {
  Zone& desk = AddZone(
      {.name = "zz_speakersplace",
       .gate = "gzz_planetarium_speakersplace",
       .frame = FrameKind::Under,
       .finished_by = {"get_sollarbattery", "get_cassettepart_4_1", "get_constellationsbook", "get_sphereelement_4_1",
                       "get_splinter_4", "use_speakerkey_4", "use_shawl_4", "get_collect_2_4_6"}});
  // Runs from the building of the room on, whether or not the desk zone is open or finished.
  Run({Flicker("spr_speakersplace_light_add", 1.6)});
  // The note has no flag, so reading it cannot count towards finishing the zone.
  desk.Add(Note{.object = "spr_speakersplace_note", .caption = "bbt_speakersplace_note"});
  desk.Add(Fragment{.name = "get_collect_2_4_6", .object = "spr_speakersplace_collect_2"});
  desk.Add(Take{.flag = "get_cassettepart_4_1",
                .object = "spr_speakersplace_cassettepart_4_1",
                .item = "inv_cassettepart_4_1",
                .in_bar = {set_cassettepart()},
                .in_room = {Delete("gfx_speakersplace_cassettepart_4_1", "spr_planetarium_speakersplace_amulet")}});

  // The cup stands on the battery. Its fall is played over the end state, so the splinter is hidden meanwhile.
  desk.Add(Take{.flag = "get_sollarbattery",
                .object = "spr_speakersplace_sollarbattery",
                .item = "inv_sollarbattery",
                .in_room = {Delete("gfx_speakersplace_sollarbattery", "spr_planetarium_speakersplace_puzzle",
                                   "spr_planetarium_speakersplace_cup")},
                .in_zone = {Delete("spr_speakersplace_cofe_full"), Frame("anm_speakersplace_cup", 200),
                            Show("spr_speakersplace_splinter_4"), InputOn("obj_speakersplace_use_shawl_4")},
                .after = {Lock(), Hide("spr_speakersplace_splinter_4"), Sound("common/audio/levelext/aud_crash_plate"),
                          Play("anm_speakersplace_cup"), Show("spr_speakersplace_splinter_4"), Unlock()}});

  // Its sprite is shown by get_sollarbattery but enabled by use_shawl_4, so in between it can be
  // seen and not taken. The item is the one that use_splinter_4_2 asks for in the last room, so
  // the story cannot end without it.
  desk.Add(Take{.flag = "get_splinter_4",
                .object = "spr_speakersplace_splinter_4",
                .item = "inv_splinter_4",
                .in_bar = {Show("spr_envelope_plus_light")},
                .in_room = {Delete("gfx_speakersplace_splinter_4")}});
  // The battery's take turns on this place, and needs names the same flag. The splinter is enabled
  // in the end state and taken by Perform right after, so the shawl and the splinter are one move
  // for the player.
  desk.Add(Use{.flag = "use_shawl_4",
               .item = "inv_shawl_4",
               .place = "obj_speakersplace_use_shawl_4",
               .needs = "get_sollarbattery",
               .action = {Sound("common/audio/levelext/aud_use_shawl_4_planetarium"),
                          Show("anm_speakersplace_use_shaw"), Play("anm_speakersplace_use_shaw")},
               .in_zone = {Delete("obj_speakersplace_use_shawl_4"), Enable("spr_speakersplace_splinter_4")},
               .after = {Perform("get_splinter_4")}});

  // The two animations run one after the other. The key turns first; then it and the shut drawer
  // are hidden in one step before the drawer animation is shown, so the shut picture does not lie
  // under the moving one. The end state deletes all of these and shows the open drawer instead, so
  // it gives the same picture without the action. A refusal nudges the shut drawer by {-1, 0}.
  desk.Add(
      Use{.flag = "use_speakerkey_4",
          .item = "inv_speakerkey_4",
          .place = "obj_speakersplace_use_speakerkey_4",
          .refusal = {Caption("bbt_speakersplace_use_speakerkey_4"), Sound("common/audio/level2/aud_xx_drawer"),
                      Nudge("obj_speakersplace_close", {-1, 0})},
          .action = {Sound("common/audio/levelext/aud_use_speakerkey_4_planetarium"), Show("anm_speakersplace_use_key"),
                     Play("anm_speakersplace_use_key"), Hide("anm_speakersplace_use_key", "spr_speakersplace_close"),
                     Show("anm_speakersplace_box"), Play("anm_speakersplace_box")},
          .in_room = {Delete("spr_planetarium_speakersplace_close"), Show("spr_planetarium_speakersplace_open")},
          .in_zone = {Delete("obj_speakersplace_use_speakerkey_4", "obj_speakersplace_close",
                             "anm_speakersplace_use_key", "anm_speakersplace_box"),
                      Show("obj_speakersplace_open"),
                      Enable("spr_speakersplace_constellationsbook", "spr_speakersplace_sphereelement_4_1")}});
  // The book and the sphere element below are both enabled by the key and do not refer to each
  // other, so they can be taken in either order.
  desk.Add(Take{.flag = "get_constellationsbook",
                .object = "spr_speakersplace_constellationsbook",
                .item = "inv_constellationsbook",
                .in_room = {Delete("gfx_speakersplace_constellationsbook", "spr_planetarium_speakersplace_book")}});
  desk.Add(Take{.flag = "get_sphereelement_4_1",
                .object = "spr_speakersplace_sphereelement_4_1",
                .item = "inv_sphereelement_4_1",
                .in_room = {Delete("gfx_speakersplace_sphereelement_4_1")}});
}

}  // namespace levelext
