/*
 * Builds the armillary sphere and the exhibit case, two zones with the same course. One item does
 * not depend on the placements, while another is enabled when all the elements or signs are in
 * place. Each placement checks the whole set, so the order is free, and the last one also plays
 * the opening. The lasting changes are kept apart from that animation, in in_room for the hall and
 * in in_zone for the close view.
 */
#include "levels/levelext/hall_steps.h"
#include "levels/levelext/rm_centralhall_4/central_hall.h"

namespace levelext {

using namespace kit;

void CentralHall::AddArmillarySphere() {
  Zone& sphere = AddZone({.name = "zz_armillarysphere",
                          .gate = "gzz_centralhall_4_armillarysphere",
                          .frame = FrameKind::Under,
                          .finished_by = {"get_switchscrewdriver", "get_number11", "use_sphereelement_4_1",
                                          "use_sphereelement_4_2", "use_sphereelement_4_3", "get_collect_2_4_8"}});
  sphere.Add(Fragment{.name = "get_collect_2_4_8", .object = "spr_armillarysphere_collect_2"});
  // All three elements go to the same place, so its refusal is given once here and not in each
  // Use.
  sphere.Add(Refusal{{"obj_armillarysphere_use_sphereelement"},
                     Rattle("bbt_armillarysphere_use_sphereelement_4_1", "common/audio/levelext/aud_xx_metal_hide1",
                            "anm_armillarysphere_cap_xx")});

  sphere.Add(Take{.flag = "get_switchscrewdriver",
                  .object = "spr_armillarysphere_switchscrewdriver",
                  .item = "inv_switchscrewdriver",
                  .in_room = {Delete("gfx_armillarysphere_switchscrewdriver")}});

  // The lambda below holds this list by reference, which works because it is only called within
  // this function.
  const std::vector<std::string> elements = {"use_sphereelement_4_1", "use_sphereelement_4_2", "use_sphereelement_4_3"};
  const auto add_element = [&](const char* flag, const char* item, const char* placed) {
    // With elements 1 and 3 in place, using 2 fades it in and then plays the cap's opening; the
    // first two only fade in. in_zone gives the same end state without playing it: the cap at
    // frame 350, the place deleted and the number enabled.
    sphere.Add(Use{
        .flag = flag,
        .item = item,
        .place = "obj_armillarysphere_use_sphereelement",
        .action = {Sound("common/audio/levelext/aud_use_sphereelement_4_1_centralhall_4"), FadeIn(placed),
                   When(AllOf(elements, flag),
                        {Sound("common/audio/level1/aud_open_lamp"), Hide("anm_armillarysphere_cap_xx"),
                         Show("anm_armillarysphere_cap_open"), Play("anm_armillarysphere_cap_open")})},
        .in_room = {When(AllOf(elements), {Show("spr_centralhall_4_armillarysphere_open"),
                                           Delete("spr_centralhall_4_armillarysphere_close")})},
        .in_zone = {Show(placed), When(AllOf(elements),
                                       {Delete("obj_armillarysphere_use_sphereelement", "anm_armillarysphere_cap_xx"),
                                        Enable("spr_armillarysphere_number11"), Show("anm_armillarysphere_cap_open"),
                                        Frame("anm_armillarysphere_cap_open", 350)})}});
  };
  add_element("use_sphereelement_4_1", "inv_sphereelement_4_1", "spr_armillarysphere_element_1");
  add_element("use_sphereelement_4_2", "inv_sphereelement_4_2", "spr_armillarysphere_element_2");
  add_element("use_sphereelement_4_3", "inv_sphereelement_4_3", "spr_armillarysphere_element_3");

  // The number is also seen from the hall, so its sprite there is deleted with the take.
  sphere.Add(Take{.flag = "get_number11",
                  .object = "spr_armillarysphere_number11",
                  .item = "inv_number11",
                  .in_room = {Delete("gfx_armillarysphere_number11", "spr_centralhall_4_armillarysphere_11")}});
}

void CentralHall::AddExhibitCase() {
  // No frame is given, so the zone takes the default one, unlike the sphere.
  Zone& exhibit = AddZone({.name = "zz_exhibititem",
                           .gate = "gzz_centralhall_4_exhibititem",
                           .finished_by = {"get_foundationpart", "get_number09", "use_exhibititemsign_4_1",
                                           "use_exhibititemsign_4_2", "get_collect_2_4_7"}});
  exhibit.Add(Fragment{.name = "get_collect_2_4_7", .object = "spr_exhibititem_collect_2"});
  exhibit.Add(Refusal{{"obj_exhibititem_use_exhibititemsign"},
                      Rattle("bbt_exhibititem_use_exhibititemsign_4_1", "common/audio/levelext/aud_xx_showcase",
                             "anm_exhibititem_click")});

  // Taking the part also removes its sprite from the hall, which would otherwise still show it.
  exhibit.Add(Take{.flag = "get_foundationpart",
                   .object = "spr_exhibititem_foundationpart",
                   .item = "inv_foundationpart",
                   .in_room = {Delete("gfx_exhibititem_foundationpart", "spr_centralhall_4_part")}});

  const std::vector<std::string> signs = {"use_exhibititemsign_4_1", "use_exhibititemsign_4_2"};
  const auto add_sign = [&](const char* flag, const char* item, const char* placed) {
    // The first sign only fades in, and the second opens the door, whichever of the two it is.
    // in_room removes the glass seen from the hall, while in_zone deletes the place for the signs,
    // which has no use once both are set.
    exhibit.Add(
        Use{.flag = flag,
            .item = item,
            .place = "obj_exhibititem_use_exhibititemsign",
            .action = {Sound("common/audio/levelext/aud_use_exhibititemsign_4_1_centralhall_4"), FadeIn(placed),
                       When(AllOf(signs, flag),
                            {Sound("common/audio/levelext/aud_open_showcase1"), Hide("anm_exhibititem_click"),
                             Show("anm_exhibititem_open"), Play("anm_exhibititem_open")})},
            .in_room = {When(AllOf(signs), {Delete("spr_centralhall_4_exhibititem_glass")})},
            .in_zone = {Show(placed),
                        When(AllOf(signs), {Delete("obj_exhibititem_use_exhibititemsign", "anm_exhibititem_click"),
                                            Enable("spr_exhibititem_number09"), Show("anm_exhibititem_open"),
                                            Frame("anm_exhibititem_open", 350)})}});
  };
  add_sign("use_exhibititemsign_4_1", "inv_exhibititemsign_4_1", "spr_exhibititem_door_amulet_1");
  add_sign("use_exhibititemsign_4_2", "inv_exhibititemsign_4_2", "spr_exhibititem_door_amulet_2");

  // The second sign's in_zone enables this number, so the take depends on both signs.
  exhibit.Add(Take{.flag = "get_number09",
                   .object = "spr_exhibititem_number09",
                   .item = "inv_number09",
                   .in_room = {Delete("gfx_exhibititem_number09", "spr_centralhall_4_sing_9")}});
}

}  // namespace levelext
