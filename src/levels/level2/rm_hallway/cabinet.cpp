/*
 * Sets up the hallway cabinet, whose three compartments each open with a symbol and give up one
 * item. A Use with the right symbol enables the matching Take, and the three can be done in any
 * order. The middle one is a drawer that still slides in and out after it is unlocked, so its
 * position is kept as state of its own beside the flags.
 */
#include "levels/level2/rm_hallway/hallway.h"
#include "shared/profile_state.h"
#include "shared/progress.h"

namespace level2 {

using namespace kit;

namespace {

// The drawer has no flag, since it can be pushed shut again. It is kept with the room's visit.
struct DrawerState {
  bool open_cabinet = false;

  void Fields(auto& field) { field("open_cabinet", open_cabinet); }
};

// Moves the pressable front along with the drawer, so that the press area follows the picture.
Step PlaceDrawerFront(Vec2 pos, Vec2 scale) {
  return Change("obj_cabinet_2_clk_rectangle", [=](const Obj& front) { front.SetPos(pos).SetScale(scale); });
}

}  // namespace

void Hallway::AddCabinet() {
  Zone& cabinet = AddZone({.name = "zz_cabinet_2",
                           .gate = "gzz_hallway_cabinet_2",
                           .finished_by = {"get_balletdancer", "get_figurinehead", "get_fridgecode"}});

  cabinet.Add(Note{.object = "spr_cabinet_2_note", .caption = "bbt_cabinet_2_paper"});
  cabinet.Add(Note{.object = "spr_cabinet_2_diary", .caption = "bbt_cabinet_2_paper"});

  // The symbol comes from the mother's dialogue in the hallway. The action fades the open
  // compartment in, while in_zone shows it outright and enables the dancer, so the end state does
  // not rest on the fade.
  cabinet.Add(Use{.flag = "use_trianglesymbol",
                  .item = "inv_trianglesymbol",
                  .place = "obj_cabinet_2_use_trianglesymbol",
                  .refusal = {Sound("common/audio/level2/aud_xx_drawer"), Caption("bbt_cabinet_2_use_trianglesymbol"),
                              Play("anm_cabinet_2_xx_1")},
                  .action = {Sound("common/audio/level2/aud_use_trianglesymbol_hallway"),
                             FadeIn("obj_cabinet_2_triangle"), FadeIn("obj_cabinet_2_triangle_open")},
                  .in_room = {Show("spr_hallway_cabinet_2_triangle")},
                  .in_zone = {Delete("obj_cabinet_2_use_trianglesymbol"), Show("obj_cabinet_2_triangle_open"),
                              Enable("spr_cabinet_2_balletdancer"), InputOn("spr_cabinet_2_diary")}});

  // The dancer taken here is one of the two figures that the shelf needs.
  cabinet.Add(Take{.flag = "get_balletdancer",
                   .object = "spr_cabinet_2_balletdancer",
                   .item = "inv_balletdancer",
                   .in_room = {Delete("gfx_cabinet_2_balletdancer")}});

  AddDrawer(cabinet);

  cabinet.Add(Use{.flag = "use_starshapedsymbol",
                  .item = "inv_starshapedsymbol",
                  .place = "obj_cabinet_2_use_starshapedsymbol",
                  .refusal = {Sound("common/audio/level2/aud_xx_drawer"), Caption("bbt_cabinet_2_use_starshapedsymbol"),
                              Play("anm_cabinet_2_xx_3")},
                  .action = {Sound("common/audio/level2/aud_use_starshapedsymbol_hallway"),
                             FadeIn("obj_cabinet_2_star"), FadeIn("obj_cabinet_2_star_open")},
                  .in_room = {Show("spr_hallway_cabinet_2_star")},
                  .in_zone = {Delete("obj_cabinet_2_use_starshapedsymbol"), Enable("spr_cabinet_2_fridgecode"),
                              Show("obj_cabinet_2_star_open")}});

  // Taking the code closes the zone at once, without a check on the other two compartments. The
  // item is used on the refrigerator in the kitchen.
  cabinet.Add(Take{.flag = "get_fridgecode",
                   .object = "spr_cabinet_2_fridgecode",
                   .item = "inv_fridgecode",
                   .in_room = {Delete("gfx_cabinet_2_fridgecode")},
                   .after = {CloseZone()}});
}

// Unlocking with the rectangle symbol only turns on input for the drawer front. The presses bound
// below then open and shut it, and the figurine head can be taken only while it is out.
void Hallway::AddDrawer(Zone& cabinet) {
  cabinet.Add(
      Use{.flag = "use_rectanglesymbol",
          .item = "inv_rectanglesymbol",
          .place = "obj_cabinet_2_use_rectanglesymbol",
          .refusal = {Sound("common/audio/level2/aud_xx_drawer2"), Caption("bbt_cabinet_2_use_rectanglesymbol"),
                      Play("anm_cabinet_2_xx_2")},
          .action = {Sound("common/audio/level2/aud_use_rectanglesymbol_hallway"), FadeIn("obj_cabinet_2_rectangle")},
          .in_room = {Show("spr_hallway_cabinet_2_rect")},
          .in_zone = {Delete("obj_cabinet_2_use_rectanglesymbol"), Show("obj_cabinet_2_rectangle"),
                      InputOn("obj_cabinet_2_clk_rectangle")}});

  // Loads the entry afresh on each call, so a test made after the toggle sees the new position.
  // With nothing stored yet, the drawer counts as shut.
  const auto is_open = [this] {
    return progress().Entry("opn_hallway").Load<DrawerState>().value_or(DrawerState{}).open_cabinet;
  };
  const Step toggle = Call([=, this] { progress().Entry("opn_hallway").Store(DrawerState{!is_open()}); });
  // Brings the figurine head and the front in line with the stored position. It runs before the
  // zone opens and after each press, so both paths end in the same picture.
  const Step draw = When(is_open,
                         {Enable("spr_cabinet_2_figurinehead"), Show("obj_cabinet_2_rectangle_open"),
                          PlaceDrawerFront({110, 160}, {0.9, 0.75})},
                         {Disable("spr_cabinet_2_figurinehead"), PlaceDrawerFront({43, 73}, {1, 1})});
  cabinet.Add(Hooks{.pre_open = {draw}});
  // The order matters: the fade is chosen by the old position, then the toggle flips it, then draw
  // applies the new one. On a first press is_open is false, so the open drawer fades in, true is
  // stored and the front moves to (110, 160). The next press fades it out, stores false and
  // returns the front to (43, 73). Toggling first would pick the wrong fade.
  cabinet.BindPress(
      "obj_cabinet_2_clk_rectangle",
      {Locked({Sound("common/audio/level2/aud_open_drawer"),
               When(is_open, {FadeOut("obj_cabinet_2_rectangle_open")}, {FadeIn("obj_cabinet_2_rectangle_open")})}),
       toggle, draw});

  cabinet.Add(Take{.flag = "get_figurinehead",
                   .object = "spr_cabinet_2_figurinehead",
                   .item = "inv_figurinehead",
                   .in_bar = {Show("spr_figurine2_plus_light")},
                   .in_room = {Delete("gfx_cabinet_2_figurinehead")}});
}

}  // namespace level2
