/*
 * Builds the coat of arms zone, where two figures can be set in either order. The second one
 * closes the zone, and closing it leads into the ho_blazon search. The win opens the zone's gate
 * again, the room's open hook brings the zone back, and the shield fades open to give the card
 * key. The flag anm_blazondoor records that this fade has been played, so it happens once.
 */
#include "levels/levelext/rm_planetarium/planetarium.h"

#include "levels/kit/reopen.h"

namespace levelext {

using namespace kit;

// The second figure leads into the search. After its win the zone comes back by itself, and the shield opens.
void Planetarium::AddBlazon() {
  Zone& blazon = AddZone({.name = "zz_blazon_4",
                          .gate = "gzz_planetarium_blazon_4",
                          .frame = FrameKind::None,
                          .finished_by = {"use_alien", "use_cosmonaut", "anm_blazondoor", "get_cardkey_4"}});

  const Condition both = {"use_alien", "use_cosmonaut"};
  // Picks the rattle by what is set: the alien's, else the cosmonaut's, else the empty one. The
  // door is hidden around it so that the still picture does not cover the moving one.
  const Script rattle = {
      Caption("bbt_blazon_4_use_alien"), Sound("common/audio/levelext/aud_xx_wood_hide"), Hide("spr_blazon_4_door"),
      When("use_alien", {PlayInstead("anm_blazon_4_xx_alien")},
           {When("use_cosmonaut", {PlayInstead("anm_blazon_4_xx_cosm")}, {PlayInstead("anm_blazon_4_xx")})}),
      Show("spr_blazon_4_door")};

  struct Figure {
    const char *flag, *item, *place, *in_zone, *in_room;
  };
  for (const Figure& figure : {Figure{"use_alien", "inv_alien", "obj_blazon_4_use_alien", "spr_blazon_4_alien",
                                      "spr_planetarium_blazon_4_figure_1"},
                               Figure{"use_cosmonaut", "inv_cosmonaut", "obj_blazon_4_use_cosmonaut",
                                      "spr_blazon_4_cosmonaut", "spr_planetarium_blazon_4_figure_2"}}) {
    // With the second figure in, the zone's gate closes and the search's gate opens before
    // CloseZone runs, so the zone's close hook finds the way into ho_blazon ready.
    blazon.Add(Use{.flag = figure.flag,
                   .item = figure.item,
                   .place = figure.place,
                   .refusal = rattle,
                   .action = {Sound("common/audio/levelext/aud_use_cosmonaut_planetarium"), FadeIn(figure.in_zone)},
                   .in_room = {Show(figure.in_room),
                               When(both, {CloseGate("gzz_planetarium_blazon_4"), OpenGate("gho_planetarium_blazon")})},
                   .in_zone = {Delete(figure.place), Show(figure.in_zone)},
                   .after = {When(both, {CloseZone()})}});
  }

  // Reverses that swap: the search's gate is deleted and the zone's gate opens, which the return
  // to the shield depends on.
  Add(Challenge{.flag = "win_blazon",
                .location = "ho_blazon",
                .gate = "gho_planetarium_blazon",
                .in_room = {Delete("gho_planetarium_blazon"), OpenGate("gzz_planetarium_blazon_4")}});

  // True from the win until the shield has been seen to open. Both hooks below use it, so the zone
  // is brought back in just the case in which there is a fade to show.
  const Condition about_to_open = {"win_blazon", Not("anm_blazondoor")};
  Add(Hooks{.open = {ReopenAfterWin(
                blazon, {.win_flag = "win_blazon", .timer = "tmr_planetarium_gotozz", .due = about_to_open})}});
  // Finish comes last, after the fade and the unlock, because it sets anm_blazondoor and so makes
  // about_to_open false. On later openings the hook does nothing and the open shield comes from
  // the Consequence below.
  blazon.Add(
      Hooks{.open = {When(about_to_open, {Lock(), Sound("common/audio/levelext/aud_open_wood_hide1"),
                                          Together({FadeOut("spr_blazon_4_door"), FadeIn("spr_blazon_4_door_open")}),
                                          Unlock(), Finish("anm_blazondoor")})},
            .close = {When(both, {LeadInto("ho_blazon", "tmr_planetarium_gotoho", "win_blazon")})}});
  // Holds the lasting result of the fade for room and zone. It hangs on anm_blazondoor and not on
  // win_blazon, or the shield would stand open before its fade was played.
  blazon.Add(Consequence{
      .flag = "anm_blazondoor",
      .in_room = {Delete("spr_planetarium_blazon_4_ho", "spr_planetarium_blazon_4_close"),
                  Show("spr_planetarium_blazon_4_open")},
      .in_zone = {Delete("spr_blazon_4_door"), Show("spr_blazon_4_door_open"), Enable("spr_blazon_4_cardkey_4")}});

  blazon.Add(Take{.flag = "get_cardkey_4",
                  .object = "spr_blazon_4_cardkey_4",
                  .item = "inv_cardkey_4",
                  .in_room = {Delete("gfx_blazon_4_cardkey_4")}});
}

}  // namespace levelext
