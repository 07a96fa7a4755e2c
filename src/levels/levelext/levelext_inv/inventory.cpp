/*
 * Describes five items that open in a close-up, each as a chain of steps ending in a Take that
 * yields a new item. A Use or Click step carries an action to play, changes for the item's picture
 * in the bar, and changes for the zone. The chain is held together by names: the zone changes of
 * one step switch on the place or object of the next, so a step that is left out or renamed leaves
 * its successor out of reach. The pays_after list of each item names its Use and Click flags, but
 * not the final Take.
 */
#include "levels/levelext/levelext_inv/inventory.h"

namespace levelext {

using namespace kit;

void Inventory::AddHook() {
  // These strings must match the flags of the two steps below; the Take is not among them.
  CloseUp& hook = AddCloseUp({.item = "inv_hook_4", .pays_after = {"use_thread", "clk_thread"}});

  // The action fades the coil in and the zone change shows it outright, so both end in the same
  // picture. Only then does the knot's place accept a click.
  hook.Add(Use{
      .flag = "use_thread",
      .item = "inv_thread",
      .place = "obj_hook_4_use_thread",
      .action = {Sound("common/audio/levelext/aud_use_thread_hook_4"), FadeIn("spr_hook_4_thread_coil")},
      .in_bar = {Picture("inv_hook_4", "assets/levels/levelext/inv_deploy/inv_hook_4/inv/inv_hookonthread_2")},
      .in_zone = {Delete("obj_hook_4_use_thread"), Show("spr_hook_4_thread_coil"), InputOn("obj_hook_4_clk_thread")}});

  // The bar picture goes on from hookonthread_2 to hookonthread_3, and Enable names both the
  // object and its gfx_ companion, which the Take deletes.
  hook.Add(
      Click{.flag = "clk_thread",
            .place = "obj_hook_4_clk_thread",
            .action = {Sound("common/audio/levelext/aud_make_knot1"), FadeIn("spr_hook_4_thread")},
            .in_bar = {Picture("inv_hook_4", "assets/levels/levelext/inv_deploy/inv_hook_4/inv/inv_hookonthread_3")},
            .in_zone = {Delete("obj_hook_4_clk_thread"), Show("spr_hook_4_thread"),
                        Enable("obj_hook_4_hookonthread", "gfx_hook_4_hookonthread")}});

  // The object taken and the picture the hint points at are different scene objects, hence the
  // separate hint_at.
  hook.Add(Take{.flag = "get_hookonthread",
                .object = "obj_hook_4_hookonthread",
                .item = "inv_hookonthread",
                .hint_at = "spr_hook_4_hookonthread",
                .in_zone = {Delete("gfx_hook_4_hookonthread")}});
}

void Inventory::AddCover() {
  CloseUp& cover = AddCloseUp({.item = "inv_cover_4", .pays_after = {"use_filesymbol"}});

  // The amulet reaches full alpha at 0.3 and holds it to 0.6 before the closed cover fades into
  // the open one. The zone changes delete the closed cover and enable the file, which the next
  // step takes.
  cover.Add(Use{.flag = "use_filesymbol",
                .item = "inv_filesymbol",
                .place = "obj_cover_4_use_filesymbol",
                .refusal = {Caption("bbt_cover_4_use_filesymbol"), Sound("common/audio/level2/aud_xx_spring"),
                            PlayInstead("anm_cover_4_xx")},
                .action = {Sound("common/audio/levelext/aud_use_filesymbol_cover_4"),
                           Animate("spr_cover_4_amulet", Prop::Alp, {{0, 0}, {0.3, 1}, {0.6, 1}}),
                           Together({FadeOut("spr_cover_4_close"), FadeIn("spr_cover_4_open")})},
                .in_bar = {Picture("inv_cover_4", "assets/levels/levelext/inv_deploy/inv_cover_4/inv/cover_4_op")},
                .in_zone = {Delete("obj_cover_4_use_filesymbol", "spr_cover_4_close"), Reveal("spr_cover_4_open"),
                            Enable("spr_cover_4_file_4")}});

  cover.Add(Take{.flag = "get_file_4",
                 .object = "spr_cover_4_file_4",
                 .item = "inv_file_4",
                 .in_zone = {Delete("gfx_cover_4_file_4")}});
}

void Inventory::AddPencilCase() {
  // The spelling clk_pencsilcase recurs in this list, in the Click's flag and in the names of its
  // place, so these strings have to change together.
  CloseUp& box = AddCloseUp({.item = "inv_pencilcase_4", .pays_after = {"use_oil_4", "clk_pencsilcase"}});

  // Once the oil animation is deleted, the opening animation is shown without being played; it
  // stands for the shut case until the click.
  box.Add(Use{
      .flag = "use_oil_4",
      .item = "inv_oil_4",
      .place = "obj_pencilcase_4_use_oil_4",
      .refusal = {Caption("bbt_pencilcase_4_use_oil_4"), Sound("common/audio/levelext/aud_xx_case"),
                  PlayInstead("anm_pencilcase_xx")},
      .action = {Sound("common/audio/levelext/aud_use_oil_4_pencilcase_4"), Play("anm_pencilcase_use_oil")},
      .in_bar = {Picture("inv_pencilcase_4", "assets/levels/levelext/inv_deploy/inv_pencilcase_4/inv/pencilcase_cl")},
      .in_zone = {Delete("obj_pencilcase_4_use_oil_4", "anm_pencilcase_use_oil"), Show("anm_pencilcase_open"),
                  InputOn("obj_pencilcase_4_clk_pencsilcase")}});

  // The closed picture is hidden before the animation plays, so that the two do not overlap.
  // Afterwards the animation is deleted too, and a still picture of the open case takes its place
  // with the pencil enabled.
  box.Add(Click{
      .flag = "clk_pencsilcase",
      .place = "obj_pencilcase_4_clk_pencsilcase",
      .action = {Sound("common/audio/levelext/aud_open_pencilcase"), Hide("spr_pencilcase_4_close"),
                 Play("anm_pencilcase_open")},
      .in_bar = {Picture("inv_pencilcase_4", "assets/levels/levelext/inv_deploy/inv_pencilcase_4/inv/pencilcase_op")},
      .in_zone = {Delete("obj_pencilcase_4_clk_pencsilcase", "spr_pencilcase_4_close", "anm_pencilcase_open"),
                  Reveal("spr_pencilcase_4_open"), Enable("spr_pencilcase_4_pencil_4")}});

  box.Add(Take{.flag = "get_pencil_4",
               .object = "spr_pencilcase_4_pencil_4",
               .item = "inv_pencil_4",
               .in_zone = {Delete("gfx_pencilcase_4_pencil_4")}});
}

void Inventory::AddStarCassette() {
  CloseUp& cassette = AddCloseUp({.item = "inv_starcassette", .pays_after = {"use_cassettepart_4_1"}});

  // One Use fits all three parts: the item is part 1, but needs lists the get_ flags of all three,
  // and the action fades in three details together.
  cassette.Add(Use{
      .flag = "use_cassettepart_4_1",
      .item = "inv_cassettepart_4_1",
      .place = "obj_starcassette_use_cassettepart_4",
      .needs = {"get_cassettepart_4_1", "get_cassettepart_4_2", "get_cassettepart_4_3"},
      .refusal = {Caption("bbt_starcassette_use_cassettepart_4"), Sound("common/audio/level1/aud_xx_box"),
                  Nudge("spr_starcassette_casket_cap", {1, -1})},
      .action = {Sound("common/audio/levelext/aud_use_cassettepart_4_1_starcassette"),
                 Together({FadeIn("spr_starcassette_casket_cap_detail_1"),
                           FadeIn("spr_starcassette_casket_cap_detail_2"),
                           FadeIn("spr_starcassette_casket_cap_detail_3")}),
                 Sound("common/audio/level1/aud_open_box"), Hide("obj_starcassette_cap"), Show("anm_starcassette_open"),
                 Play("anm_starcassette_open")},
      .in_bar = {Picture("inv_starcassette",
                         "assets/levels/levelext/inv_deploy/inv_starcassette/inv/inv_starcassette_op1"),
                 Delete("obj_starcassette_parts")},
      .in_zone = {Delete("obj_starcassette_use_cassettepart_4", "obj_starcassette_cap"), Show("anm_starcassette_open"),
                  Frame("anm_starcassette_open", 350), Enable("spr_starcassette_button_4")}});

  // The button is enabled only by the zone changes above, which also hold the opening animation at
  // frame 350.
  cassette.Add(Take{.flag = "get_button_4",
                    .object = "spr_starcassette_button_4",
                    .item = "inv_button_4",
                    .in_zone = {Delete("gfx_starcassette_button_4")}});
}

void Inventory::AddEnvelope() {
  CloseUp& envelope = AddCloseUp(
      {.item = "inv_envelope", .pays_after = {"use_splinter_4", "clk_envelope", "clk_envelope_2", "clk_envelope_3"}});
  // Used by two steps. The bar picture goes to envelope_2 at the cut, to envelope_1 when the
  // envelope is shaken, and back to envelope_2 when the note is unfolded; putting the note away
  // leaves it as it is.
  const Step slit_icon = Picture("inv_envelope", "assets/levels/levelext/inv_deploy/inv_envelope/inv/envelope_2");

  // The cutting animation stays in the zone at frame 200 as the picture of the cut envelope,
  // replacing the closed one, until the next step deletes it.
  envelope.Add(Use{.flag = "use_splinter_4",
                   .item = "inv_splinter_4",
                   .place = "obj_envelope_use_splinter_4",
                   .keeps_item = true,  // for the rope in the hall of mind power
                   .refusal = {Caption("bbt_envelope_use_splinter_4"), PlayInstead("anm_envelope_xx")},
                   .action = {Sound("common/audio/levelext/aud_use_splinter_4_envelope"),
                              Show("anm_envelope_use_splinter"), Play("anm_envelope_use_splinter")},
                   .in_bar = {slit_icon},
                   .in_zone = {Delete("obj_envelope_use_splinter_4", "spr_envelope_close", "spr_envelope_splinter"),
                               Show("anm_envelope_use_splinter"), Frame("anm_envelope_use_splinter", 200),
                               InputOn("obj_envelope_clk_envelope")}});

  // The shaking animation is shown before the cutting one is hidden, so the envelope does not
  // blink out between them. Both are then deleted in favour of the still open envelope.
  envelope.Add(
      Click{.flag = "clk_envelope",
            .place = "obj_envelope_clk_envelope",
            .action = {Sound("common/audio/levelext/aud_get_medalion"), Show("anm_envelope_shake"),
                       Hide("anm_envelope_use_splinter"), Play("anm_envelope_shake")},
            .in_bar = {Picture("inv_envelope", "assets/levels/levelext/inv_deploy/inv_envelope/inv/envelope_1")},
            .in_zone = {Delete("obj_envelope_clk_envelope", "anm_envelope_shake", "anm_envelope_use_splinter"),
                        Show("spr_envelope_open"), InputOn("obj_envelope_clk_envelope_2")}});

  // The small note gives way to the large one, and the place for putting that away is switched on.
  envelope.Add(Click{.flag = "clk_envelope_2",
                     .place = "obj_envelope_clk_envelope_2",
                     .action = {Sound("common/audio/aud_paper_open"), Caption("bbt_spr_envelope_note_1"),
                                Together({FadeOut("spr_envelope_note"), FadeIn("spr_envelope_note_big")})},
                     .in_bar = {slit_icon},
                     .in_zone = {Delete("obj_envelope_clk_envelope_2", "spr_envelope_note"),
                                 Show("spr_envelope_note_big"), InputOn("obj_envelope_clk_envelope_3")}});

  // The pendant is enabled only after the large note is gone. The hint points at the note itself,
  // not at the click area.
  envelope.Add(Click{.flag = "clk_envelope_3",
                     .place = "obj_envelope_clk_envelope_3",
                     .hint_at = "spr_envelope_note_big",
                     .action = {Sound("common/audio/aud_paper_close"), FadeOut("spr_envelope_note_big")},
                     .in_zone = {Delete("obj_envelope_clk_envelope_3", "spr_envelope_note_big"),
                                 InputOn("spr_envelope_open"), Enable("spr_envelope_miniaturependant")}});

  envelope.Add(Take{.flag = "get_miniaturependant",
                    .object = "spr_envelope_miniaturependant",
                    .item = "inv_miniaturependant",
                    .in_zone = {Delete("gfx_envelope_miniaturependant")}});
}

}  // namespace levelext
