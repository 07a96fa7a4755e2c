/*
 * Sets up the hallway clock, which needs its hands and its figure before the case opens on the
 * nursery amulet. Each of the two Uses checks whether the other is done: the first plays its own
 * short animation, and the second goes on to open the case. The opening steps are built once and
 * shared by both. An awl, a note and a fragment are also found here.
 */
#include "levels/level2/rm_hallway/hallway.h"

namespace level2 {

using namespace kit;

void Hallway::AddClock() {
  Zone& clock = AddZone({.name = "zz_clock_2",
                         .gate = "gzz_hallway_clock_2",
                         .frame = FrameKind::None,
                         .finished_by = {"get_awl_2", "get_nurseryamulet", "get_collect_2_2_6"}});

  clock.Add(Note{.object = "spr_clock_2_note", .caption = "bbt_clock_2_note"});
  clock.Add(Fragment{.name = "get_collect_2_2_6", .object = "spr_clock_2_collect_6"});

  // This awl opens the battery cover on the hallway shelf.
  clock.Add(Take{.flag = "get_awl_2",
                 .object = "spr_clock_2_awl_2",
                 .item = "inv_awl_2",
                 .in_room = {Delete("gfx_clock_2_awl_2", "spr_hallway_clock_2_obj")}});

  // The hands and the figure go on in either order, and the second opens the case.
  const Condition complete = {"use_arrows_2", "use_figure"};
  // Hides the closed clock and its hand animations before the case plays, since the opening
  // animation takes their place.
  const Step open_case =
      InOrder({Sound("common/audio/level2/aud_clock_open"),
               Hide("spr_clock_2_clock", "anm_clock_2_use_arrow", "anm_clock_2_use_arrow_1"),
               Show("spr_clock_2_arrow_1", "spr_clock_2_arrow_2", "spr_clock_2_nine", "anm_clock_2_open"),
               Play("anm_clock_2_open")});
  // Both Uses carry this step and the next, and the test on both flags lets them act for the
  // second one alone. That relies on a Use's own flag counting as set by the time its in_room and
  // in_zone run.
  const Step open_in_room = When(complete, {Show("spr_hallway_clock_2_open")});
  const Step open_in_zone = When(
      complete, {Delete("spr_clock_2_clock", "anm_clock_2_use_arrow"), Show("anm_clock_2_open"),
                 Frame("anm_clock_2_open", 3000), Enable("spr_clock_2_nurseryamulet"), InputOn("spr_clock_2_note")});

  clock.Add(
      Use{.flag = "use_arrows_2",
          .item = "inv_arrows_2",
          .place = "obj_clock_2_use_arrows_2",
          .action = {Sound("common/audio/level2/aud_use_arrows_2_hallway"),
                     When("use_figure", {Show("anm_clock_2_use_arrow_1"), Play("anm_clock_2_use_arrow_1"), open_case},
                          {Show("anm_clock_2_use_arrow"), Play("anm_clock_2_use_arrow")})},
          .in_room = {Show("spr_hallway_clock_2_arrow"), open_in_room},
          .in_zone = {Delete("obj_clock_2_use_arrows_2"), Show("spr_clock_2_arrow_1", "spr_clock_2_arrow_2"),
                      open_in_zone}});

  // The mirror of the Use above. With the hands already on, the figure fades in over the finished
  // hand animation and the case opens; without them, it plays its own animation and leaves the
  // clock shut.
  clock.Add(Use{.flag = "use_figure",
                .item = "inv_figure",
                .place = "obj_clock_2_use_figure",
                .action = {Sound("common/audio/level2/aud_use_figure_hallway"),
                           When("use_arrows_2",
                                {Frame("anm_clock_2_use_arrow_1", 300), FadeIn("anm_clock_2_use_arrow_1"), open_case},
                                {Show("anm_clock_2_use_figure"), Play("anm_clock_2_use_figure")})},
                .in_room = {Show("spr_hallway_clock_2_part"), open_in_room},
                .in_zone = {Delete("obj_clock_2_use_figure", "anm_clock_2_use_figure"), Show("spr_clock_2_nine"),
                            When(Not("use_arrows_2"), {Show("anm_clock_2_use_arrow_1")}), open_in_zone}});

  clock.Add(Take{.flag = "get_nurseryamulet",
                 .object = "spr_clock_2_nurseryamulet",
                 .item = "inv_nurseryamulet",
                 .in_room = {Delete("spr_hallway_clock_2_item", "gfx_clock_2_nurseryamulet")},
                 .after = {CloseZone()}});
}

}  // namespace level2
