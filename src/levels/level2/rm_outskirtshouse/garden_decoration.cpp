/*
 * Fills a garden zone with loose finds and two stashes. Four tiles set into a lid open the first
 * stash and enable the keys case, while a bird piece opens the second, which holds a key and a
 * figurine stand. The steps are tied together by flag names: taking the antirust lets one of the
 * tiles be used, and the flags of the other tiles tell which one is the last. Two of the tiles are
 * picked up in the grill zone.
 */
#include "levels/level2/counters.h"
#include "levels/level2/rm_outskirtshouse/house.h"

namespace level2 {

using namespace kit;

namespace {

// The four tiles go into the stash's lid in any order, and the last one opens it.
void AddTiles(Zone& garden) {
  // One row for each tile. The numbers cross over: item 2_2 goes with close_part_3 and amulet_3,
  // and item 2_3 with close_part_2 and amulet_2, so the sprite names can't be built from the
  // tile's number. Rows that leave out needs get a default Condition; 2_2 alone asks for
  // something, the antirust.
  const struct {
    const char *flag, *item, *in_lid, *in_room;
    Condition needs;
  } tiles[] = {
      {"use_gardendecorationpiece_2_1", "inv_gardendecorationpiece_2_1", "spr_gardendecoration_close_part_1",
       "spr_outskirtshouse_gardendecoration_amulet_1"},
      {"use_gardendecorationpiece_2_2", "inv_gardendecorationpiece_2_2", "spr_gardendecoration_close_part_3",
       "spr_outskirtshouse_gardendecoration_amulet_3", "get_antirust_2"},
      {"use_gardendecorationpiece_2_3", "inv_gardendecorationpiece_2_3", "spr_gardendecoration_close_part_2",
       "spr_outskirtshouse_gardendecoration_amulet_2"},
      {"use_gardendecorationpiece_2_4", "inv_gardendecorationpiece_2_4", "spr_gardendecoration_close_part_4",
       "spr_outskirtshouse_gardendecoration_amulet_4"},
  };
  std::vector<std::string> set;
  for (const auto& tile : tiles) set.emplace_back(tile.flag);
  for (const auto& tile : tiles) {
    // The tile's own flag is left out, so the answer is the same whether or not it has been set by
    // the time a step asks. With 2_1, 2_3 and 2_4 in place, adding 2_2 opens the lid; with just
    // 2_1 in place, it only fades in its own sprite.
    const Condition others_set = AllOf(set, tile.flag);
    // The four uses share one place, which has to stay until the last tile is in. That is why its
    // Delete sits inside the When.
    garden.Add(Use{
        .flag = tile.flag,
        .item = tile.item,
        .place = "obj_gardendecoration_use_gardendecorationpiece_2_1",
        .needs = tile.needs,
        .gate_needs = tile.needs,
        .action = {Sound("common/audio/level2/aud_use_gardendecorationpiece_2_1_outskirtshouse"), FadeIn(tile.in_lid),
                   When(others_set, {Sound("common/audio/level2/aud_hide_open"), Hide("spr_gardendecoration_close"),
                                     Show("anm_gardendecoration_open_1"), Play("anm_gardendecoration_open_1")})},
        .in_room = {Show(tile.in_room), When(others_set, {Show("spr_outskirtshouse_gardendecoration_openstash"),
                                                          Delete("spr_outskirtshouse_gardendecoration_close")})},
        .in_zone = {
            Show(tile.in_lid),
            When(others_set, {Delete("obj_gardendecoration_use_gardendecorationpiece_2_1", "spr_gardendecoration_close",
                                     "anm_gardendecoration_open_1"),
                              Enable("spr_gardendecoration_keyscase"), Show("obj_gardendecoration_stash_open")})}});
  }
  // Belongs to the shared place, so it is added once, outside the loop, and not to each of the
  // four uses.
  garden.Add(Refusal{{"obj_gardendecoration_use_gardendecorationpiece_2_1"},
                     {Caption("bbt_gardendecoration_use_gardendecorationpiece_2_1"),
                      Sound("common/audio/level2/aud_xx_stone_plate1"), Nudge("spr_gardendecoration_close", {0, -1})}});
}

}  // namespace

void House::AddGardenDecoration() {
  Zone& garden = AddZone({.name = "zz_gardendecoration",
                          .gate = "gzz_outskirtshouse_gardendecoration",
                          .frame = FrameKind::Under,
                          .finished_by = {"get_key_2_1", "get_figurinestand", "get_collect_2_2_5"}});

  garden.Add(Fragment{.name = "get_collect_2_2_5", .object = "spr_gardendecoration_collect_5"});

  garden.Add(Take{.flag = "get_letter_2",
                  .object = "spr_gardendecoration_letter_2",
                  .item = "inv_letter_2",
                  .in_room = {Delete("gfx_gardendecoration_letter_2", "spr_outskirtshouse_gardendecoration_letter")}});

  // Tile 2_2 waits for this flag in AddTiles.
  garden.Add(
      Take{.flag = "get_antirust_2",
           .object = "spr_gardendecoration_antirust_2",
           .item = "inv_antirust_2",
           .in_room = {Delete("gfx_gardendecoration_antirust_2", "spr_outskirtshouse_gardendecoration_antirust")}});

  AddTiles(garden);

  // The last tile runs Enable on this sprite.
  garden.Add(Take{.flag = "get_keyscase",
                  .object = "spr_gardendecoration_keyscase",
                  .item = "inv_keyscase",
                  .in_bar = {NoDrag("inv_keyscase")},
                  .in_room = {Delete("gfx_gardendecoration_keyscase", "spr_outskirtshouse_gardendecoration_case")}});

  // Asks for no other flag, so this stash doesn't depend on the tiles. It enables the two objects
  // that the takes below pick up.
  garden.Add(
      Use{.flag = "use_birdpiece",
          .item = "inv_birdpiece",
          .place = "obj_gardendecoration_use_birdpiece",
          .action = {Sound("common/audio/level2/aud_use_birdpiece_outskirtshouse"), FadeIn("spr_gardendecoration_lair"),
                     Play("anm_gardendecoration_open")},
          .in_room = {Show("spr_outskirtshouse_gardendecoration_wings", "spr_outskirtshouse_gardendecoration_open")},
          .in_zone = {Delete("anm_gardendecoration_open", "obj_gardendecoration_use_birdpiece"),
                      Show("spr_gardendecoration_lair", "obj_gardendecoration_stashbird_open"),
                      Enable("spr_gardendecoration_figurinestand", "spr_gardendecoration_key_2_1")}});

  // Whichever of the two goes last closes the zone: after the stand alone nothing happens, then
  // the key closes it. The fragment isn't asked for here, so the zone can close with it still
  // inside, although finished_by names it too.
  const Step close_when_emptied = When({"get_figurinestand", "get_key_2_1"}, {CloseZone()});
  garden.Add(
      Take{.flag = "get_figurinestand",
           .object = "spr_gardendecoration_figurinestand",
           .item = "inv_figurinestand",
           .in_bar = {Show("spr_figurine2_plus_light")},
           .in_room = {Delete("gfx_gardendecoration_figurinestand", "spr_outskirtshouse_gardendecoration_stand")},
           .after = {close_when_emptied}});

  garden.Add(Take{.flag = "get_key_2_1",
                  .object = "spr_gardendecoration_key_2_1",
                  .item = "inv_key_2_1",
                  .in_bar = {set_key_text()},
                  .in_room = {Delete("gfx_gardendecoration_key_2_1", "spr_outskirtshouse_gardendecoration_key")},
                  .after = {close_when_emptied}});
}

}  // namespace level2
