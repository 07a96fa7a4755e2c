/*
 * Sets up the close-up of inv_figurine2, where two parts are fitted and a key is then taken out.
 * Each of the two Use entries tests the other's flag, so whichever is made second plays the
 * opening and sets the finished icon. The steps that both entries need are built once at the top.
 */
#include "levels/level2/level2_inv/inventory.h"

namespace level2 {

using namespace kit;

// The stand and the head go on in either order, and the second opens the drawer in the stand.
void Inventory::AddFigurine() {
  CloseUp& figurine = AddCloseUp({.item = "inv_figurine2", .pays_after = {"use_figurinestand", "use_figurinehead"}});

  const auto fit = [](std::string_view part) { return InOrder({Show(part), Play(part)}); };
  // Hides all four single-part animations, so it works for either order without knowing which of
  // them are on.
  const Step show_whole = InOrder({Hide("anm_figurine_stand_withhead", "anm_figurine_head_notbody",
                                        "anm_figurine_head_withbody", "anm_figurine_stand_nothead"),
                                   Show("anm_figurine_open")});
  // The object obj_figurine2_open stays at alpha 0 until 0.5 and reaches 1 at 0.6, while the
  // opening animation is still under way beside it.
  const Step open = InOrder(
      {Sound("common/audio/level2/aud_open_figurine"), show_whole,
       Together({Play("anm_figurine_open"), Animate("obj_figurine2_open", Prop::Alp, {{0, 0}, {0.5, 0}, {0.6, 1}})})});
  // The settled form of the opening, with no sound and no playing: it goes straight to frame 300
  // and turns the key on. Both entries put it last in in_zone, because the steps before it show a
  // single part, which show_whole has to hide again.
  const Step open_when_whole = When(
      {"use_figurinestand", "use_figurinehead"},
      {show_whole, Frame("anm_figurine_open", 300), Show("obj_figurine2_open"), Enable("spr_figurine_kitchenkey")});
  const Step whole_icon = Picture("inv_figurine2", "assets/levels/level2/inv_deploy/inv_figurine/inv/inv_figurine_4");

  // Stand first: use_figurinehead is unset, so anm_figurine_stand_nothead plays and the icon
  // becomes inv_figurine_2. Stand second: anm_figurine_stand_withhead plays, the drawer opens and
  // the icon becomes inv_figurine_4.
  figurine.Add(Use{
      .flag = "use_figurinestand",
      .item = "inv_figurinestand",
      .place = "obj_figurine2_use_figurinestand",
      .action = {Sound("common/audio/level2/aud_use_figurinestand_figurine"),
                 When("use_figurinehead", {fit("anm_figurine_stand_withhead"), open},
                      {fit("anm_figurine_stand_nothead")})},
      .in_bar = {When("use_figurinehead", {whole_icon},
                      {Picture("inv_figurine2", "assets/levels/level2/inv_deploy/inv_figurine/inv/inv_figurine_2")}),
                 Hide("spr_figurine2_plus_light"), When("get_figurinehead", {Show("spr_figurine2_plus_light")})},
      .in_zone = {Delete("obj_figurine2_use_figurinestand"), Show("anm_figurine_stand_nothead"),
                  Frame("anm_figurine_stand_nothead", 100), open_when_whole}});

  // The same with the roles exchanged. The plus light is put out first and lit again only if
  // get_figurinestand is set.
  figurine.Add(Use{
      .flag = "use_figurinehead",
      .item = "inv_figurinehead",
      .place = "obj_figurine2_use_figurinehead",
      .action = {Sound("common/audio/level2/aud_use_figurinehead_figurine"),
                 When("use_figurinestand", {fit("anm_figurine_head_withbody"), open},
                      {fit("anm_figurine_head_notbody")})},
      .in_bar = {When("use_figurinestand", {whole_icon},
                      {Picture("inv_figurine2", "assets/levels/level2/inv_deploy/inv_figurine/inv/inv_figurine_5")}),
                 Hide("spr_figurine2_plus_light"), When("get_figurinestand", {Show("spr_figurine2_plus_light")})},
      .in_zone = {Delete("obj_figurine2_use_figurinehead"), Show("anm_figurine_head_notbody"),
                  Frame("anm_figurine_head_notbody", 100), open_when_whole}});

  figurine.Add(Take{.flag = "get_kitchenkey",
                    .object = "spr_figurine_kitchenkey",
                    .item = "inv_kitchenkey",
                    .in_zone = {Delete("gfx_figurine_kitchenkey")}});
}

}  // namespace level2
