/*
 * Sets up the window zone, the way out of the yard, as a climb in fixed order. Two crates and a
 * block are stacked, and each brings the window nearer. From the top the glass is cut, and then
 * the handle can be clicked to open the exit. Each use makes the next place reachable in its
 * in_zone step. Actions move the view with ClimbTo, while in_zone sets the same end position at
 * once with StandAt, so the two must agree on the height.
 */
#include "levels/levelext/rm_yard_4/yard.h"

#include "levels/levelext/hall_steps.h"

namespace levelext {

using namespace kit;

namespace {

// How near the window looks from the ground, and from a stack of one, two and three things.
struct View {
  double scale;
  double y;
};
// The index is the number of things in the stack, from 0 for the ground to 3.
constexpr View VIEWS[] = {{1, 0}, {1.1, -2}, {1.2, -5}, {1.25, -7}};

// Moves from the view one step lower, so height must be 1 to 3; 0 would read before the table.
// ClimbTo(2) takes the scale from 1.1 to 1.2 and y from -2 to -5 in half a second.
Step ClimbTo(int height) {
  constexpr double SECONDS = 0.5;
  const View from = VIEWS[height - 1], to = VIEWS[height];
  return InOrder({Sound("common/audio/levelext/aud_zoom_window"),
                  Together({Animate("obj_window_4_input", PropXy::Scale,
                                    {{0, {from.scale, from.scale}}, {SECONDS, {to.scale, to.scale}}}),
                            Animate("obj_window_4_input", Prop::PosY, {{0, from.y}, {SECONDS, to.y}})})});
}

// The view is captured by value, because the step runs after this function has returned. Height
// may be 0 to 3.
Step StandAt(int height) {
  return Change("obj_window_4_input", [view = VIEWS[height]](const Obj& o) {
    o.SetScale({view.scale, view.scale}).SetPos({0, view.y});
  });
}

}  // namespace

void Yard::AddWindow() {
  Zone& window = AddZone({.name = "zz_window_4",
                          .gate = "gzz_yard_4_window_4",
                          .finished_by = {"get_tradesymbol_4_1", "use_drawer_4_1", "use_glasscatter_4",
                                          "use_recktangularblock", "use_drawer_4_2", "clk_window_handle"}});
  window.Add(Take{.flag = "get_tradesymbol_4_1",
                  .object = "spr_window_4_tradesymbol_4_1",
                  .item = "inv_tradesymbol_4_1",
                  .in_room = {Delete("gfx_window_4_tradesymbol_4_1")}});
  AddStack(window);

  // The block is required because the glass is reached only from the full stack. Its in_zone step
  // switches on input for the handle, which must not react while the glass is whole.
  window.Add(Use{.flag = "use_glasscatter_4",
                 .item = "inv_glasscatter_4",
                 .place = "obj_window_4_use_glasscatter_4",
                 .needs = "use_recktangularblock",
                 .gate_needs = "use_recktangularblock",
                 .refusal = {Caption("bbt_window_4_use_glasscatter_4"), Play("anm_window_4_clk")},
                 .action = {Sound("common/audio/levelext/aud_use_glasscatter_4_yard_4"), Hide("anm_window_4_clk"),
                            Show("anm_window_4_cutter"), Play("anm_window_4_cutter")},
                 .in_room = {Show("spr_yard_4_window_4_hole")},
                 .in_zone = {Delete("obj_window_4_use_glasscatter_4", "anm_window_4_clk", "anm_window_4_cutter"),
                             Show("spr_window_4_close_2"), InputOn("obj_window_4_clk_handle")}});

  // The last step of the zone. It removes the hole that the cutter put into the room view, opens
  // the exit, and drops the task that the yard's opening scene added.
  window.Add(Click{.flag = "clk_window_handle",
                   .place = "obj_window_4_clk_handle",
                   .action = {Sound("common/audio/levelext/aud_open_window"), Show("anm_window_4_clk_open"),
                              Play("anm_window_4_clk_open")},
                   .in_room = {OpenExit("grm_yard_4_entrancehall_4"), Delete("spr_yard_4_window_4_hole"),
                               Show("spr_yard_4_window_4_open")},
                   .in_zone = {Delete("obj_window_4_clk_handle", "obj_window_4_close"), Show("obj_window_4_open")},
                   .after = {DropKeyTask("enter_observatory")}});
}

// Two crates, in either order, and the block on top of them.
void Yard::AddStack(Zone& window) {
  const Condition both = {"use_drawer_4_1", "use_drawer_4_2"};
  const Script lower = {Sound("common/audio/levelext/aud_use_drawer_4_1_yard_4"),
                        Together({FadeIn("spr_window_4_box_1"), FadeIn("spr_window_4_box_1_shadow")}), ClimbTo(1)};
  const Script upper = {Sound("common/audio/levelext/aud_use_drawer_4_2_yard_4"),
                        Together({FadeIn("spr_window_4_box_2"), FadeIn("spr_window_4_box_2_shadow")}), ClimbTo(2)};
  for (const auto& [flag, item] :
       {std::pair{"use_drawer_4_1", "inv_drawer_4_1"}, std::pair{"use_drawer_4_2", "inv_drawer_4_2"}}) {
    // The pictures follow the place in the stack, not the crate. Any is tested before this crate's
    // own flag is set, so it is true only if the other crate is there. With drawer_4_2 first, it
    // becomes box_1 and the view climbs to 1; drawer_4_1 then becomes box_2 and the view climbs to
    // 2. In in_zone StandAt(1) must come before StandAt(2), or the finished pair would leave the
    // view too low.
    window.Add(Use{.flag = flag,
                   .item = item,
                   .place = "obj_window_4_use_drawer_4_1",
                   .action = {When(Any({"use_drawer_4_1", "use_drawer_4_2"}), upper, lower)},
                   .in_room = {Show("spr_yard_4_window_4_box_1"), When(both, {Show("spr_yard_4_window_4_box_2")})},
                   .in_zone = {Show("spr_window_4_box_1", "spr_window_4_box_1_shadow"), StandAt(1),
                               When(both, {Show("spr_window_4_box_2", "spr_window_4_box_2_shadow"), StandAt(2),
                                           Delete("obj_window_4_use_drawer_4_1"),
                                           InputOn("obj_window_4_use_recktangularblock")})}});
  }

  window.Add(Use{.flag = "use_recktangularblock",
                 .item = "inv_recktangularblock",
                 .place = "obj_window_4_use_recktangularblock",
                 .needs = both,
                 .gate_needs = "use_drawer_4_2",
                 .action = {Sound("common/audio/levelext/aud_use_recktangularblock_yard_4"),
                            FadeIn("spr_window_4_box_3"), ClimbTo(3)},
                 .in_room = {Show("spr_yard_4_window_4_box_3")},
                 .in_zone = {Delete("obj_window_4_use_recktangularblock"), Show("spr_window_4_box_3"), StandAt(3),
                             Enable("obj_window_4_use_glasscatter_4")}});
}

}  // namespace levelext
