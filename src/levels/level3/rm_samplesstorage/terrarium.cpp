/*
 * Builds the terrarium zone, where sweets draw the lizards off and free a sack. Using
 * inv_parcelwithsweets is the turning point: its action plays the scene, and in_zone then sets the
 * lasting state and enables the sack for the Take at the end. The eating sound follows the same
 * flag from two places, the use itself and the opening of the zone. The poster part, the fragment
 * and the note do not wait for the sweets.
 */
#include "levels/level3/counters.h"
#include "levels/level3/rm_samplesstorage/samples_storage.h"

namespace level3 {
namespace {

using namespace kit;

constexpr std::string_view EATING = "common/audio/level3/aud_eating_lizards";

// Shows one animation in the other's place, which goes back to its start.
Step Swap(std::string_view from, std::string_view to) {
  // Hiding comes before the rewind, so the jump to frame 0 is not seen. The refusal swaps there
  // and back, and each animation then starts from its first frame.
  return InOrder({Hide(from), Stop(from), Frame(from, 0), Show(to)});
}

}  // namespace

void SamplesStorage::AddTerrarium() {
  Zone& terrarium = AddZone(
      {.name = "zz_terrarium",
       .gate = "gzz_samplesstorage_terrarium",
       .frame = FrameKind::Under,
       .finished_by = {"get_sackwithfragments", "get_posterpart_3_2", "use_parcelwithsweets", "get_collect_2_3_6"}});
  terrarium.Add(Fragment{"get_collect_2_3_6", "spr_terrarium_collect_2"});
  terrarium.Add(Note{"spr_terrarium_note", "bbt_terrarium_note"});
  // Covers a zone opened again after the sweets were used. At the use itself the zone is already
  // open, so .after starts the same sound there.
  terrarium.Add(
      Hooks{.pre_open = {When("use_parcelwithsweets", {Ambience(EATING, 0)})}, .close = {StopAmbience(EATING, 0.5)}});

  terrarium.Add(Take{.flag = "get_posterpart_3_2",
                     .object = "spr_terrarium_posterpart_3_2",
                     .item = "inv_posterpart",
                     .in_bar = {set_posterpart_icon()},
                     .in_room = {Delete("gfx_terrarium_posterpart_3_2", "spr_samplesstorage_terrarium_fragment_2")}});

  // in_zone deletes the three lizard animations that refusal and action switch between, so nothing
  // added for later may count on them.
  terrarium.Add(
      Use{.flag = "use_parcelwithsweets",
          .item = "inv_parcelwithsweets",
          .place = "obj_terrarium_use_parcelwithsweets",
          .refusal = {Caption("bbt_terrarium_use_parcelwithsweets"), Sound("common/audio/level3/aud_xx_lizards"),
                      Swap("anm_terrarium_lizards", "anm_terrarium_lizards_click"), Play("anm_terrarium_lizards_click"),
                      Swap("anm_terrarium_lizards_click", "anm_terrarium_lizards"), Loop("anm_terrarium_lizards")},
          .action = {Sound("common/audio/level3/aud_use_parcelwithsweets_samplesstorage"), Show("anm_terrarium_food"),
                     Play("anm_terrarium_food"), Swap("anm_terrarium_lizards", "anm_terrarium_lizards_go"),
                     Play("anm_terrarium_lizards_go")},
          .in_room = {Delete("spr_samplesstorage_terrarium_chameleon")},
          .in_zone = {Delete("obj_terrarium_use_parcelwithsweets", "anm_terrarium_lizards",
                             "anm_terrarium_lizards_click", "anm_terrarium_lizards_go", "anm_terrarium_food"),
                      Enable("spr_terrarium_sackwithfragments"), Show("anm_terrarium_lizards_eating"),
                      Loop("anm_terrarium_lizards_eating")},
          .after = {Ambience(EATING, 0)}});

  terrarium.Add(Take{.flag = "get_sackwithfragments",
                     .object = "spr_terrarium_sackwithfragments",
                     .item = "inv_sackwithfragments",
                     .in_room = {Delete("gfx_terrarium_sackwithfragments", "spr_samplesstorage_terrarium_bag")}});
}

}  // namespace level3
