/*
 * Sets up the chemical instrument, where two uses each free something to take. The devicepart
 * brings out a part for the safe, and the acid filled at the barrel opens the door to the
 * vacuumcleaner, which the safe needs as well. The cabinetamilet and the collectible fragment wait
 * on neither use.
 */
#include "levels/level3/counters.h"
#include "levels/level3/rm_basement/basement.h"

namespace level3 {

using namespace kit;

void Basement::AddChemicalInstrument() {
  // The list names the flag of each entry below: one fragment, three takes and two uses. A new
  // entry needs its flag here too, or the zone could count as finished with that entry still
  // undone.
  Zone& instrument = AddZone({.name = "zz_chemicalinstrument",
                              .gate = "gzz_basement_chemicalinstrument",
                              .finished_by = {"get_cabinetamilet", "get_vacuumcleaner", "get_safepart_3_2",
                                              "use_devicepart", "use_testmixerwithacid", "get_collect_2_3_10"}});
  instrument.Add(Fragment{"get_collect_2_3_10", "spr_chemicalinstrument_collect_2"});

  instrument.Add(
      Take{.flag = "get_cabinetamilet",
           .object = "spr_chemicalinstrument_cabinetamilet",
           .item = "inv_cabinetamilet",
           .in_room = {Delete("gfx_chemicalinstrument_cabinetamilet", "spr_basement_chemicalinstrument_amulet")}});

  // The action plays the gears, while in_zone sets how they stand once the flag is raised. That is
  // why it shows them again and picks frame 300: a later visit has no action to bring them there.
  // The cap animation serves the refusal, so it can go as soon as the part is in place.
  instrument.Add(
      Use{.flag = "use_devicepart",
          .item = "inv_devicepart",
          .place = "obj_chemicalinstrument_use_devicepart",
          .refusal = {Caption("bbt_chemicalinstrument_use_devicepart"), Sound("common/audio/level3/aud_xx_metal_cover"),
                      Play("anm_chemicalinstrument_clk_cap")},
          .action = {Sound("common/audio/level3/aud_use_devicepart_basement"),
                     FadeIn("spr_chemicalinstrument_shadow_device_part"),
                     Hide("anm_chemicalinstrument_clk_cap", "obj_chemicalinstrument_gears"),
                     Show("anm_chemicalinstrument_gears"), Play("anm_chemicalinstrument_gears")},
          .in_room = {Delete("spr_basement_chemicalinstrument_cap"), Show("spr_basement_chemicalinstrument_part")},
          .in_zone = {Delete("obj_chemicalinstrument_use_devicepart", "obj_chemicalinstrument_gears",
                             "anm_chemicalinstrument_clk_cap"),
                      Reveal("spr_chemicalinstrument_safepart_3_2"),
                      Show("anm_chemicalinstrument_gears", "spr_chemicalinstrument_shadow_device_part"),
                      Frame("anm_chemicalinstrument_gears", 300)}});

  // The flag and the object end in 3_2, but the item is inv_safepart_3_1, the same one that the
  // safe's use asks for. Both parts thus share one item, and the safe tells them apart by their
  // two get flags. Renaming the item to match the flag would break that use.
  instrument.Add(
      Take{.flag = "get_safepart_3_2",
           .object = "spr_chemicalinstrument_safepart_3_2",
           .item = "inv_safepart_3_1",
           .in_bar = {set_safepart()},
           .in_room = {Delete("gfx_chemicalinstrument_safepart_3_2", "spr_basement_chemicalinstrument_detal_safe")}});

  // The acid animation is listed before the door's, so the closed door is hidden only when the
  // lock has been dealt with. As with the gears, in_zone sets the end state, here frame 350 of the
  // door, and starts the beetle's loop.
  instrument.Add(
      Use{.flag = "use_testmixerwithacid",
          .item = "inv_testmixerwithacid",
          .place = "obj_chemicalinstrument_use_testmixerwithacid",
          .refusal = {Caption("bbt_chemicalinstrument_use_testmixerwithacid"),
                      Sound("common/audio/level3/aud_lock_clang"), Play("anm_chemicalinstrument_clk_lock")},
          .action = {Sound("common/audio/level3/aud_use_testmixerwithacid_basement"),
                     Hide("anm_chemicalinstrument_clk_lock"), Show("anm_chemicalinstrument_use_acid"),
                     Play("anm_chemicalinstrument_use_acid"), Hide("spr_chemicalinstrument_closed_door"),
                     Show("anm_chemicalinstrument_open_door"), Play("anm_chemicalinstrument_open_door")},
          .in_room = {Delete("spr_basement_chemicalinstrument_close"), Show("spr_basement_chemicalinstrument_open")},
          .in_zone = {Delete("obj_chemicalinstrument_use_testmixerwithacid", "spr_chemicalinstrument_closed_door",
                             "anm_chemicalinstrument_use_acid", "anm_chemicalinstrument_clk_lock"),
                      Enable("spr_chemicalinstrument_vacuumcleaner"),
                      Show("anm_chemicalinstrument_open_door", "anm_chemicalinstrument_beetle_2"),
                      Frame("anm_chemicalinstrument_open_door", 350), Loop("anm_chemicalinstrument_beetle_2")}});

  // This take has no condition of its own. It relies on the acid use above, which enables the
  // object along with the open door.
  instrument.Add(
      Take{.flag = "get_vacuumcleaner",
           .object = "spr_chemicalinstrument_vacuumcleaner",
           .item = "inv_vacuumcleaner",
           .in_room = {Delete("gfx_chemicalinstrument_vacuumcleaner", "spr_basement_chemicalinstrument_vacum")}});
}

}  // namespace level3
