/*
 * Builds the close-up of the gates, where the elf brings out a shovel and two signs free the cover
 * for the screwdriver. The signs can be placed in either order, and the second one slides the caps
 * aside and lets the screwdriver's place take input. Removing the cover opens the gate of the
 * entrance puzzle, and closing this zone then leads into it. Until the elf is used, a glint
 * repeats through Blink, which calls itself again after each wait.
 */
#include "levels/level1/rm_hill/hill.h"

namespace level1 {

using namespace kit;

namespace {

constexpr double BLINK_PERIOD = 5;
// The resting places of the caps serve both the slide and the still picture, so the two agree.
constexpr Vec2 CAP_1_ASIDE{146, -66};
constexpr Vec2 CAP_2_ASIDE{-138, -113};

// The halves are nudged by -1 and 1, in opposite directions, and callers differ just in the
// caption.
Script ShakeGates(std::string_view caption) {
  return {Caption(caption), Sound("common/audio/level1/aud_xx_gates"),
          Together({Nudge("spr_gates_gate1", {-1, 0}), Nudge("spr_gates_gate2", {1, 0})})};
}

// The second sign, whichever it is, slides two caps off the cover's screws.
Step SlideCaps() {
  // The starting points are written out here and have to match where the caps are drawn, or they
  // would jump as the slide begins.
  return InOrder(
      {Sound("common/audio/level1/aud_slide_metal_smal"),
       Together({Move("spr_gates_cap_1", {75, -80}, CAP_1_ASIDE), Move("spr_gates_cap_2", {-75, -107}, CAP_2_ASIDE)})});
}

}  // namespace

void Hill::AddGates() {
  // One flag is enough to finish the zone: the screwdriver needs both signs, and the second sign
  // is dug out with the shovel found here.
  Zone& gates = AddZone({.name = "zz_gates", .gate = "gzz_hill_gates", .finished_by = {"use_screwdriver"}});

  gates.Add(Hooks{.open = {When(Not("use_elf_1_1"), {Call([this] { Blink(); })})},
                  .close = {When("use_screwdriver", {LeadInto("mg_entrance", "tmr_hill_gotomg", "win_entrance")})}});

  // The glint is hidden before the elf's video plays, because a round of Blink may still be
  // showing it.
  gates.Add(Use{.flag = "use_elf_1_1",
                .item = "inv_elf_1_1",
                .place = "obj_gates_use_elf_1_1",
                .returns_from = "spr_gates_elf",
                .refusal = ShakeGates("bbt_gates_use_elf_1_1"),
                .action = {Sound("common/audio/level1/aud_use_elf_1_1_hill"), Hide("vid_gates_use_elf_add"),
                           Play("vid_gates_use_elf")},
                .in_room = {Delete("spr_hill_gate_shovel"), Show("spr_hill_gate_shovel_big")},
                .in_zone = {Delete("obj_gates_use_elf_1_1", "vid_gates_use_elf", "vid_gates_use_elf_add"),
                            Reveal("spr_gates_shovel"), Set("spr_gates_shovel", Prop::PosZ, 5),
                            Show("gfx_gates_shovel"), Set("gfx_gates_shovel", Prop::PosZ, 5)}});

  gates.Add(Take{.flag = "get_shovel",
                 .object = "spr_gates_shovel",
                 .item = "inv_shovel",
                 .in_room = {Delete("gfx_gates_shovel", "spr_hill_gate_shovel_big")}});

  // The two flags are spelled differently, with a double s for 1_1 and a single one for 1_2, and
  // have to be copied exactly.
  const Condition both_signs = {"use_gatessign_1_1", "use_gatesign_1_2"};
  const Step caps_open_in_room = When(both_signs, {Delete("spr_hill_gate_cap2"), Show("spr_hill_gate_cap3")});
  // Puts the caps where the slide would have left them, so the zone looks right even when the
  // slide itself has not been played.
  const Step caps_open_in_zone =
      When(both_signs, {InputOn("obj_gates_use_screwdriver"), Position("spr_gates_cap_1", CAP_1_ASIDE),
                        Position("spr_gates_cap_2", CAP_2_ASIDE), Set("spr_gates_cap_2", Prop::PosZ, 0)});

  // The action asks just for the other sign, so the slide plays once. If 1_2 went in first, its
  // own check found 1_1 unused and did nothing, and placing 1_1 now moves the caps.
  gates.Add(
      Use{.flag = "use_gatessign_1_1",
          .item = "inv_gatessign_1_1",
          .place = "obj_gates_use_gatessign_1_1",
          .refusal = ShakeGates("bbt_gates_use_gatessign_1_1"),
          .action = {Sound("common/audio/level1/aud_use_gatessign_1_1_hill"), FadeIn("spr_gates_telescope_amulet"),
                     When("use_gatesign_1_2", {SlideCaps()})},
          .in_room = {Show("spr_hill_gate_telescope"), caps_open_in_room},
          .in_zone = {Delete("obj_gates_use_gatessign_1_1"), Show("spr_gates_telescope_amulet"), caps_open_in_zone}});

  gates.Add(Use{.flag = "use_gatesign_1_2",
                .item = "inv_gatesign_1_2",
                .place = "obj_gates_use_gatesign_1_2",
                .refusal = ShakeGates("bbt_gates_use_gatesign_1_2"),
                .action = {Sound("common/audio/level1/aud_use_gatessign_1_1_hill"), FadeIn("spr_gates_rocket_amulet"),
                           When("use_gatessign_1_1", {SlideCaps()})},
                .in_room = {Show("spr_hill_gate_rocket"), caps_open_in_room},
                .in_zone = {Delete("obj_gates_use_gatesign_1_2"), Show("spr_gates_rocket_amulet"), caps_open_in_zone}});

  // The cover moves from -104 to 200 along Y and is deleted afterwards, so the place it ends at
  // does not matter for later visits.
  gates.Add(Use{.flag = "use_screwdriver",
                .item = "inv_screwdriver",
                .place = "obj_gates_use_screwdriver",
                .needs = both_signs,
                .gate_needs = both_signs,
                .action = {Sound("common/audio/level1/aud_use_screwdriver_hill"), Play("vid_gates_use_screwdriver"),
                           Animate("spr_gates_cower", Prop::PosY, {{0, -104}, {FADE, 200}})},
                .in_room = {OpenGate("gmg_hill_entrance"), Delete("spr_hill_gate_bolts", "spr_hill_gate_cap")},
                .in_zone = {Delete("obj_gates_use_screwdriver", "vid_gates_use_screwdriver", "spr_gates_cower")}});
}

// A glint draws the eye to the gap that the elf fits through.
void Hill::Blink() {
  // Ends the chain: a wait still running when the elf is used finishes, and no further glint
  // follows.
  if (Holds("use_elf_1_1")) return;
  // Meanwhile lets the wait start along with the glint, so the period of 5 runs from one start to
  // the next and not from the end of the video.
  Run({Meanwhile({Play("vid_gates_use_elf_add")}), Wait("tmr_gates_blik", BLINK_PERIOD), Call([this] { Blink(); })});
}

}  // namespace level1
