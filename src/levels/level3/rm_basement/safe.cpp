/*
 * Sets up the safe, from the web over it to the two items inside. The vacuumcleaner clears the
 * web, the two safeparts go in, and the zone then closes and leads into the chip puzzle. Only one
 * of the two gates is meant to be open at a time: fitting the parts swaps the zone's gate for the
 * puzzle's, and the win swaps them back. The entry of "win_safes" remembers whether the door has
 * been seen to open.
 */
#include "levels/kit/reopen.h"
#include "levels/level3/rm_basement/basement.h"
#include "shared/progress.h"

namespace level3 {
namespace {

using namespace kit;

// What "win_safes" keeps once the puzzle is won and its board no longer matters.
struct SafeDoor {
  // Separate from the win itself, because the puzzle is won elsewhere and the door opens only when
  // the zone is next opened.
  bool open_door = false;

  void Fields(auto& field) { field("open_door", open_door); }
};

}  // namespace

void Basement::AddSafe() {
  Zone& safe =
      AddZone({.name = "zz_safe_3",
               .gate = "gzz_basement_safe_3",
               .frame = FrameKind::None,
               .finished_by = {"get_cardkey_3", "get_grenadewithnapalm", "use_safepart_3_1", "use_vacuumcleaner"}});
  safe.Add(Note{"spr_safe_3_note", "bbt_safe_3_note"});

  // The place for the safeparts is enabled only here, once the web is gone.
  safe.Add(Use{.flag = "use_vacuumcleaner",
               .item = "inv_vacuumcleaner",
               .place = "obj_safe_3_use_vacuumcleaner",
               .refusal = {Caption("bbt_safe_3_use_vacuumcleaner"), Sound("common/audio/level3/aud_xx_net"),
                           Play("anm_safe_3_web_xx")},
               .action = {Sound("common/audio/level3/aud_use_vacuumcleaner_basement"), Hide("anm_safe_3_web_xx"),
                          Show("anm_safe_3_use_cleaner", "obj_safe_3_cleaner"), Play("anm_safe_3_use_cleaner")},
               .in_room = {Delete("spr_basement_safe_3_web")},
               .in_zone = {Delete("obj_safe_3_use_vacuumcleaner", "obj_safe_3_web", "obj_safe_3_cleaner"),
                           Enable("obj_safe_3_use_safepart_3_1")}});

  // Both parts and a cleared web are required, so one part alone does not fit. The same condition
  // serves the place in the zone and the gate in the room.
  const Condition can_fit = {"get_safepart_3_1", "get_safepart_3_2", "use_vacuumcleaner"};
  // The gates are swapped only while the puzzle is unwon. This flag stays raised after the win,
  // and without the test its room state could shut the zone again and bring back the puzzle's
  // gate. The closing step sets off the zone's close hook, which leads into the puzzle.
  safe.Add(Use{.flag = "use_safepart_3_1",
               .item = "inv_safepart_3_1",
               .place = "obj_safe_3_use_safepart_3_1",
               .needs = can_fit,
               .gate_needs = can_fit,
               .refusal = {Caption("bbt_safe_3_use_safepart_3_2"), Sound("common/audio/level3/aud_xx_metal_hide"),
                           Nudge("spr_safe_3_door_cap", {1, 0})},
               .action = {Sound("common/audio/level3/aud_use_safepart_3_1_basement"),
                          Together({FadeIn("spr_safe_3_door_cap_part_1"), FadeIn("spr_safe_3_door_cap_part_2")}),
                          Sound("common/audio/level3/aud_metal_plate_open_smal"), FadeOut("spr_safe_3_door_cap")},
               .in_room = {Show("spr_basement_safe_3_amulet_1", "spr_basement_safe_3_amulet_2"),
                           When(Not("win_safes"), {CloseGate("gzz_basement_safe_3"), OpenGate("gmg_basement_safes"),
                                                   Show("spr_basement_safe_3_close_2")})},
               .in_zone = {Delete("obj_safe_3_use_safepart_3_1", "spr_safe_3_door_cap"),
                           Show("spr_safe_3_door_cap_part_1", "spr_safe_3_door_cap_part_2")},
               .after = {CloseZone()}});

  AddSafeDoor(safe);

  // Ends the task that the arrival scene gave and sets the next one.
  safe.Add(Take{.flag = "get_cardkey_3",
                .object = "spr_safe_3_cardkey_3",
                .item = "inv_cardkey_3",
                .in_room = {Delete("gfx_safes_cardkey_3", "spr_basement_safe_3_key")},
                .after = {KeyTaskDone("get_cardsafe"), KeyTaskAdd("get_lab3")}});
  safe.Add(Take{.flag = "get_grenadewithnapalm",
                .object = "spr_safe_3_grenadewithnapalm",
                .item = "inv_grenadewithnapalm",
                .in_room = {Delete("gfx_safes_grenadewithnapalm", "spr_basement_safe_3_grenade")}});
}

// The zone leads into the puzzle as it closes. After the win it opens by itself, and the door swings open once.
void Basement::AddSafeDoor(Zone& safe) {
  // Captured by value below, because those conditions and calls run after this method has
  // returned. It looks the entry up at each call, so they see what was last stored.
  const auto entry = [this]() -> ProgressEntry& { return progress().Entry("win_safes"); };
  // An entry that yields no SafeDoor counts as a closed door. Either item taken counts as an open
  // one, since both lie behind it.
  const Condition door_open = Any({[entry] { return entry().Load<SafeDoor>().value_or(SafeDoor{}).open_door; },
                                   "get_cardkey_3", "get_grenadewithnapalm"});

  Add(Challenge{.flag = "win_safes",
                .location = "mg_safes",
                .gate = "gmg_basement_safes",
                .in_room = {Delete("gmg_basement_safes"), OpenGate("gzz_basement_safe_3")}});
  // The win alone changes nothing here. Until door_open holds, the safe keeps its closed look and
  // the two items are not enabled.
  safe.Add(Consequence{
      .flag = "win_safes",
      .in_room = {When(door_open, {Show("spr_basement_safe_3_open"), Delete("spr_basement_safe_3_close")})},
      .in_zone = {When(door_open, {Delete("obj_safe_3_close", "anm_safe_3_open_door"),
                                   Show("obj_safe_3_open", "spr_safe_3_open_door", "spr_safe_3_open_door_shadow"),
                                   Set("obj_safe_3_open", Prop::PosZ, 3),
                                   Enable("spr_safe_3_cardkey_3", "spr_safe_3_grenadewithnapalm")})}});

  // The door's state is stored before the flag is raised again, so that the consequence above
  // finds door_open true and enables the items. The stored value also makes this condition false
  // from then on, which keeps the swing to a single showing.
  safe.Add(Hooks{.open = {When({"win_safes", Not(door_open)},
                               {Lock(), Sound("common/audio/level3/aud_open_safe"), Hide("obj_safe_3_close"),
                                Show("obj_safe_3_open", "anm_safe_3_open_door"), Play("anm_safe_3_open_door"), Unlock(),
                                Call([entry] { entry().Store(SafeDoor{.open_door = true}); }), Raise("win_safes")})},
                 .close = {When("use_safepart_3_1", {LeadInto("mg_safes", "tmr_basement_gotomg", "win_safes")})}});
  // Hung on the room and not on the safe, because the puzzle exits to the room and the zone is
  // still closed then.
  Add(Hooks{.open = {ReopenAfterWin(safe, {.win_flag = "win_safes", .timer = "tmr_basement_gotozz"})}});
}

}  // namespace level3
