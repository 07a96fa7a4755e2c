/*
 * Builds the star globe zone around a GlobePuzzle. The symbol has to be taken before the globe
 * element can be used, and that use begins the puzzle. The flag win_globe then opens the globe and
 * enables the wrench and the figurine. The collectable fragment stands outside this chain, but its
 * input is off while the puzzle has the input.
 */
#include "levels/kit/puzzle_hosts.h"
#include "levels/level1/rm_study/globe_puzzle.h"
#include "levels/level1/rm_study/study.h"

namespace level1 {

using namespace kit;

void Study::AddStarGlobe() {
  // The symbol is left out because the wrench and the figurine already imply it: they wait for
  // win_globe, and the puzzle begins only after a use that needs get_sagittariussymbol.
  Zone& globe = AddZone({.name = "zz_starglobe",
                         .gate = "gzz_study_starglobe",
                         .frame = FrameKind::Under,
                         .finished_by = {"get_wrench_1", "get_figurine", "get_collect_2_1_8"}});
  // The lambda in the after script below captures this reference and runs once this method has
  // returned, so the puzzle has to outlive the call.
  auto& puzzle = AddPuzzle<GlobePuzzle>(globe);

  globe.Add(Fragment{.name = "get_collect_2_1_8", .object = "spr_starglobe_collect_2"});

  globe.Add(Take{.flag = "get_sagittariussymbol",
                 .object = "spr_starglobe_sagittariussymbol",
                 .item = "inv_sagittariussymbol",
                 .in_room = {Delete("spr_study_starglobe_symbol", "gfx_starglobe_sagittariussymbol",
                                    "spr_starglobe_sagittariussymbol_shadow")}});

  // Holds alpha at 0 until FADE and brings it to 1 at 2 * FADE. Run beside a FadeIn in the same
  // Together, the target and the pin light therefore start one FADE later than the slider.
  const auto light_up = [](std::string_view object) {
    return Animate(object, Prop::Alp, {{0, 0}, {FADE, 0}, {2 * FADE, 1}});
  };
  // The refusal swaps the still globe for a clip and must put the globe back at the end, or it
  // would stay hidden after a wrong try. The in_zone script passes the input from the fragment to
  // the puzzle, and win_globe passes it back.
  globe.Add(
      Use{.flag = "use_globeelement",
          .item = "inv_globeelement",
          .place = "obj_starglobe_use_globeelement",
          .needs = "get_sagittariussymbol",
          .refusal = {Caption("bbt_starglobe_use_globeelement"), Sound("common/audio/level1/aud_xx_globe"),
                      Show("vid_starglobe_xx"), Hide("obj_starglobe_mmg_globe_1"), Play("vid_starglobe_xx"),
                      Hide("vid_starglobe_xx"), Show("obj_starglobe_mmg_globe_1")},
          .action = {Sound("common/audio/level1/aud_use_globeelement_study"),
                     Together({FadeIn("spr_starglobe_mmg_slider_used"), light_up("spr_starglobe_mmg_target"),
                               light_up("spr_starglobe_mmg_slider_pin_light")})},
          .in_room = {Show("spr_study_starglobe_element_globe")},
          .in_zone = {Delete("obj_starglobe_use_globeelement"),
                      Show("spr_starglobe_mmg_slider_used", "spr_starglobe_mmg_slider_pin_light",
                           "spr_starglobe_mmg_target"),
                      InputOn("obj_starglobe_mmg"), InputOff("spr_starglobe_collect_2")},
          .after = {puzzle.Begin(), Call([&puzzle] { puzzle.ShowCounter(); }), Caption("bbt_starglobe_start_mmg")}});

  // Undoes the input swap made by use_globeelement and deletes all four globe pictures, since the
  // opened globe takes their place.
  globe.Add(
      Consequence{.flag = "win_globe",
                  .in_room = {Delete("spr_study_starglobe_closed_globe")},
                  .in_zone = {Reveal("obj_starglobe_open"), Enable("spr_starglobe_wrench", "spr_starglobe_figurine"),
                              InputOff("obj_starglobe_mmg"), InputOn("spr_starglobe_collect_2"),
                              Delete("obj_starglobe_mmg_globe_1", "obj_starglobe_mmg_globe_2",
                                     "obj_starglobe_mmg_globe_3", "obj_starglobe_mmg_globe_4")}});

  globe.Add(Take{.flag = "get_wrench_1",
                 .object = "spr_starglobe_wrench",
                 .item = "inv_wrench_1",
                 .in_room = {Delete("spr_study_starglobe_key", "gfx_starglobe_wrench")}});

  globe.Add(Take{.flag = "get_figurine",
                 .object = "spr_starglobe_figurine",
                 .item = "inv_figurine",
                 .in_bar = {Show("spr_smallchest_plus_light")},
                 .in_room = {Delete("spr_study_starglobe_statuette", "gfx_starglobe_figurine")}});
}

}  // namespace level1
