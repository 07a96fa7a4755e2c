/*
 * Sets up the close-up of inv_sack: a knife cuts it open and inv_elf_2 is taken out. The flag
 * use_paperknife_1 also decides which of two sounds goes with the sack, so the sound steps are
 * built first and shared by the handlers and the entries.
 */
#include "levels/common/items.h"
#include "levels/level2/level2_inv/inventory.h"

namespace level2 {

using namespace kit;

void Inventory::AddSack() {
  CloseUp& sack = AddCloseUp({.item = "inv_sack", .pays_after = {"use_paperknife_1"}});

  // The elf is heard struggling until the cord is cut, and humming from then on.
  items().AddDeploySound({"sack", "get_sack", "level2/aud_elf_in_sack_env"});
  const Step stop_struggling = StopSound("common/audio/level2/aud_elf_in_sack_env");
  const Step hum = Ambience("common/audio/level2/aud_elf_env");
  // The lambda runs after this method has returned, so it keeps its own copy of hum.
  items().OnDeploy("inv_sack", [this, hum] { Run({When("use_paperknife_1", {hum})}); });
  // Opening a sack that is already cut also has to silence the struggling, because the deploy
  // sound above is registered without regard to use_paperknife_1.
  sack.BindPress("inv_sack", {Call([&sack] { sack.Open(); }), When("use_paperknife_1", {stop_struggling})});

  // The knife stays with the player. The struggling stops before the cutting sound, and the
  // humming starts only when the open sack has faded in.
  sack.Add(Use{.flag = "use_paperknife_1",
               .item = "inv_paperknife",
               .place = "obj_sack_use_paperknife",
               .keeps_item = true,
               .refusal = {Caption("bbt_sack_use_paperknife"), Sound("common/audio/level2/aud_xx_elf_in_sack"),
                           PlayInstead("anm_sack_clk", "anm_sack_static")},
               .action = {stop_struggling, Sound("common/audio/level2/aud_use_paperknife_sack"),
                          Hide("anm_sack_static", "anm_sack_clk"), Show("anm_sack_close"), Play("anm_sack_close"),
                          Together({FadeOut("anm_sack_close"), FadeIn("spr_sack_open")}), hum},
               .in_bar = {Picture("inv_sack", "assets/levels/level2/inv_deploy/inv_sack/inv/inv_sack_op")},
               .in_zone = {Delete("obj_sack_use_paperknife", "anm_sack_clk", "anm_sack_close", "anm_sack_static"),
                           Reveal("spr_sack_open")}});

  // The hum belongs to the elf in the sack, so it ends once the elf is taken.
  sack.Add(Take{.flag = "get_elf_2",
                .object = "vid_sack_elf_2",
                .item = "inv_elf_2",
                .in_zone = {Delete("gfx_sack_elf_2")},
                .after = {StopAmbience("common/audio/level2/aud_elf_env")}});
}

}  // namespace level2
