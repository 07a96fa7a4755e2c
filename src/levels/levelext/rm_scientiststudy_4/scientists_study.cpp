/*
 * Builds the study as a room of zones, loose finds and opening music, and sets out its calendar
 * puzzle. In the calendar zone small items lie ready to take, and two numbers are set in place in
 * either order. The second number opens a box, and the same step enables the lever inside.
 * Progress flags tie this together, since the box depends on the flags of both numbers and not on
 * the order they came in.
 */
#include "levels/levelext/rm_scientiststudy_4/scientists_study.h"
#include "levels/levelext/hall_steps.h"

namespace levelext {

using namespace kit;

ScientistsStudy::ScientistsStudy(Level& level)
    : Room(level, {.name = "rm_scientiststudy_4",
                   .ambience = "common/audio/level1/aud_study_env",
                   .effects = {"obj_scientiststudy_4_anim", "anm_cupboard_4_light", "anm_cupboard_4_light_cap"}}) {}

void ScientistsStudy::Build() {
  AddArmchair();
  AddCalendar();
  AddCupboard();
  Add(MorphingObject{"get_collect_morph_item_4_7"});
  Add(Collectible{"get_collect_item_4_3"});
  // The music starts on opening only while "opn_scientiststudy_4" is unset, so this hook stays
  // silent once the study is marked as opened.
  Add(Hooks{.open = {When(Not("opn_scientiststudy_4"), {Music("common/audio/aud_danger_moment2_mus")})}});
}

void ScientistsStudy::AddCalendar() {
  Zone& calendar = AddZone({.name = "zz_calendar",
                            .gate = "gzz_scientiststudy_4_calendar",
                            .finished_by = {"get_sphereelement_4_2", "get_exhibititemsign_4_2", "get_lever_4",
                                            "use_number11", "use_number09", "get_collect_2_4_10"}});
  calendar.Add(Note{.object = "spr_calendar_note", .caption = "bbt_calendar_note"});
  calendar.Add(Fragment{.name = "get_collect_2_4_10", .object = "spr_calendar_collect_2"});

  calendar.Add(
      Take{.flag = "get_sphereelement_4_2",
           .object = "spr_calendar_sphereelement_4_2",
           .item = "inv_sphereelement_4_2",
           .in_room = {Delete("gfx_calendar_sphereelement_4_2", "spr_scientiststudy_4_calendar_sphereelement")}});

  calendar.Add(
      Take{.flag = "get_exhibititemsign_4_2",
           .object = "spr_calendar_exhibititemsign_4_2",
           .item = "inv_exhibititemsign_4_2",
           .in_room = {Delete("gfx_calendar_exhibititemsign_4_2", "spr_scientiststudy_4_calendar_exhibititemsign")}});

  const std::vector<std::string> numbers = {"use_number11", "use_number09"};
  // The open box keeps alpha 0 until 0.35 s, then rises to 1 by 0.44 s, so it shows only once the
  // opening animation is under way.
  const Script open_box = {Sound("common/audio/level1/aud_open_stash2"), Show("anm_calendar_open"),
                           Hide("anm_calendar_xx"),
                           Together({Animate("spr_calendar_box_open", Prop::Alp, {{0, 0}, {0.35, 0}, {0.44, 1}}),
                                     Play("anm_calendar_open")})};
  // During the action the number's own flag is not yet set, so AllOf takes it as a second argument
  // to leave it out, while in_room and in_zone ask for the full pair. With 09 placed first, its
  // action finds 11 missing and only fades the number in; placing 11 then finds 09 and runs
  // open_box.
  const auto add_number = [&](const char* flag, const char* item, const char* place, const char* placed,
                              const char* from_afar) {
    calendar.Add(
        Use{.flag = flag,
            .item = item,
            .place = place,
            .refusal = Rattle("bbt_calendar_use_number11", "common/audio/level1/aud_clk_cup", "anm_calendar_xx"),
            .action = {Sound("common/audio/levelext/aud_use_number11_scientiststudy_4"), FadeIn(placed),
                       When(AllOf(numbers, flag), open_box)},
            .in_room = {Show(from_afar), When(AllOf(numbers), {Show("spr_scientiststudy_4_calendar_op")})},
            .in_zone = {Delete(place), Show(placed),
                        When(AllOf(numbers), {Delete("anm_calendar_open"), Hide("anm_calendar_xx"),
                                              Enable("spr_calendar_lever_4"), Reveal("spr_calendar_box_open")})}});
  };
  add_number("use_number11", "inv_number11", "obj_calendar_use_number11", "spr_calendar_number_11",
             "spr_scientiststudy_4_calendar_11");
  add_number("use_number09", "inv_number09", "obj_calendar_use_number09", "spr_calendar_number_9",
             "spr_scientiststudy_4_calendar_9");

  calendar.Add(Take{.flag = "get_lever_4",
                    .object = "spr_calendar_lever_4",
                    .item = "inv_lever_4",
                    .in_room = {Delete("gfx_calendar_lever_4")}});
}

}  // namespace levelext
