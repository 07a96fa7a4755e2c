/*
 * Assembles the samples storage: the first look at the captives, the talk, the poster, and objects
 * that only answer a click. The parts of the room depend on each other through flags and not
 * through calls. The press gives an amulet half for the cabinet, and the press and the cabinet
 * each give a poster part. When all four parts are placed, closing the poster's zone leads on to
 * ho_posters.
 */
#include "levels/level3/rm_samplesstorage/samples_storage.h"

namespace level3 {
using namespace kit;

SamplesStorage::SamplesStorage(Level& level)
    : Room(level,
           {.name = "rm_samplesstorage",
            .ambience = "common/audio/level3/aud_samplesstorage_env",
            .effects = {"obj_samplesstorage_anim", "anm_samplesstorage_people", "spr_laboratorypress_light",
                        "spr_terrarium_light_3", "spr_terrarium_light_2", "spr_terrarium_light_1", "anm_terrarium_back",
                        "anm_terrarium_back_over", "anm_terrarium_lizards", "anm_terrarium_lizards_eating"}}) {}

void SamplesStorage::Build() {
  AddStory();
  AddTerrarium();
  AddPress();
  AddCabinet();
  AddPoster();
  Add(MorphingObject{"get_collect_morph_item_3_5"});

  // The idle lamp and the clicked one are separate objects that stand in for each other. At the
  // end the idle lamp is shown before the clicked one is hidden, so there is no gap without a
  // lamp.
  Add(Refusal{
      {"obj_samplesstorage_clk_lamp"},
      {Caption("bbt_samplesstorage_lamp"), Sound("common/audio/level3/aud_xx_big_lamp"),
       Hide("anm_samplesstorage_lamp"), Show("anm_samplesstorage_lamp_clk"), Play("anm_samplesstorage_lamp_clk"),
       Show("anm_samplesstorage_lamp"), Hide("anm_samplesstorage_lamp_clk")}});
  Add(Refusal{{"obj_samplesstorage_clk_chair"},
              {Caption("bbt_samplesstorage_chair"), Play("anm_samplesstorage_chair_clk")}});

  Run({Flicker("spr_laboratorypress_light", 2), Flicker("spr_terrarium_light_3", 2),
       Flicker("spr_terrarium_light_2", 2.8), Flicker("spr_terrarium_light_1", 2.4)});
}

void SamplesStorage::AddStory() {
  // Both tracks use the same times and must be changed together. By 0.4 the room has moved to {50,
  // -100} and grown to 1.3, it holds that until 0.8, and at 1.2 it is back at its initial position
  // and size. Ending anywhere else would leave the whole room shifted.
  const Step look_at_the_captives =
      Together({Animate("rm_samplesstorage", PropXy::Pos, {{0, {}}, {0.4, {50, -100}}, {0.8, {50, -100}}, {1.2, {}}}),
                Animate("rm_samplesstorage", PropXy::Scale,
                        {{0, {1, 1}}, {0.4, {1.3, 1.3}}, {0.8, {1.3, 1.3}}, {1.2, {1, 1}}})});
  // Lock and Invisible are each undone after the look, so input and the gates come back only when
  // the room is in place again. A new step that moves the view belongs between them.
  Add(Hooks{.open = {When(Not("opn_samplesstorage"),
                          {Lock(), Caption("bbt_samplesstorage_zoom"), Invisible("obj_samplesstorage_gates"),
                           Sound("common/audio/level3/aud_camera_focus"), Music("common/audio/aud_danger_moment4_mus"),
                           look_at_the_captives, Unlock(), Visible("obj_samplesstorage_gates")})}});

  // The talk can be put off. Once the player has been to the basement, it leaves the task as it is.
  Add(Beat{.flag = "dlg_samplesstorage_captivepensioner",
           .object = "obj_samplesstorage_dlg_captivepensioner",
           .action = {Delete("obj_samplesstorage_dlg_captivepensioner"), TalkLow({.name = "captivepensioner"})},
           .in_room = {Delete("obj_samplesstorage_dlg_captivepensioner")},
           .after = {Caption("bbt_dlg_samplesstorage_captivepensioner"), Music("common/audio/aud_adventure1_mus"),
                     When(Not("vid_basement_goal"), {KeyTaskDone("findmason"), KeyTaskAdd("go_liftshaft")})}});
}

// The finished poster closes its zone, and that leads into the search.
void SamplesStorage::AddPoster() {
  Zone& poster = AddZone({.name = "zz_poster_3",
                          .gate = "gzz_samplesstorage_poster_3",
                          .frame = FrameKind::None,
                          .finished_by = {"use_posterpart_3_1"}});

  // The four parts share one item, so the flags have to be checked: after the first pickup the
  // item is already in the bar, but the poster needs all four. Part 3_3 comes from the press and
  // 3_4 from the cabinet.
  const Condition all_parts = {"get_posterpart_3_1", "get_posterpart_3_2", "get_posterpart_3_3", "get_posterpart_3_4"};
  // The four pieces fade in at once, and in_zone shows them again without the fade. In the room
  // the loose fragments go, and the gate to the posters opens.
  poster.Add(
      Use{.flag = "use_posterpart_3_1",
          .item = "inv_posterpart",
          .place = "obj_poster_3_use_posterpart_3_1",
          .needs = all_parts,
          .gate_needs = all_parts,
          .action = {Sound("common/audio/level3/aud_use_posterpart_3_1_samplesstorage"),
                     Together({FadeIn("spr_poster_3_part_1"), FadeIn("spr_poster_3_part_2"),
                               FadeIn("spr_poster_3_part_3"), FadeIn("spr_poster_3_part_4")})},
          .in_room = {Delete("spr_samplesstorage_poster_3_fragment_1", "spr_samplesstorage_poster_3_fragment_2",
                             "spr_samplesstorage_poster_3_fragment_3", "spr_samplesstorage_poster_3_fragment_4"),
                      OpenGate("gho_samplesstorage_posters")},
          .in_zone = {Show("spr_poster_3_part_1", "spr_poster_3_part_2", "spr_poster_3_part_3", "spr_poster_3_part_4"),
                      Delete("obj_poster_3_use_posterpart_3_1")}});
  // The zone can also be closed with the poster unfinished, so the hook checks the flag before it
  // leads on.
  poster.Add(Hooks{
      .close = {When("use_posterpart_3_1", {LeadInto("ho_posters", "tmr_samplesstorage_gotoho", "win_posters")})}});
}

}  // namespace level3
