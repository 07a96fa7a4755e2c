/*
 * Builds the nursery banner, which is played in two halves around the mg_wall challenge. First
 * inv_paperknife clears the poster and three amulets go into the cap; the last one closes the
 * zone, and the close hook leads into mg_wall. Once win_wall is set, the room reopens the zone,
 * whose open hook swings the stash door and records that in the saved entry of win_wall. The
 * recorded value then brings back the zone's gate and enables the two items inside.
 */
#include "levels/kit/reopen.h"
#include "levels/level2/rm_nursery/nursery.h"
#include "shared/profile_state.h"
#include "shared/progress.h"

namespace level2 {

using namespace kit;

namespace {

// Once the rings are won, this takes the place of their board in the saved game.
struct StashDoor {
  bool open_door = false;

  // The auto parameter makes this a template, so one listing of the field can serve both Load and
  // Store.
  void Fields(auto& field) { field("open_door", open_door); }
};

// The three amulets go into the cap in any order, and the last one lowers it off the rings.
void AddAmulets(Zone& banner) {
  // One script serves as the refusal of all three amulets. Together lets an amulet move with the
  // cap instead of after it: with use_stashpiece_2_2 set, anm_banner_stash_xx_2 plays alongside
  // anm_banner_stash_xx.
  const Script shake_cap = {
      Caption("bbt_banner_use_stashpiece_2_2"), Sound("common/audio/level2/aud_xx_metal_plate2"),
      Together({Play("anm_banner_stash_xx"), When("use_stashpiece_2_2", {Play("anm_banner_stash_xx_2")}),
                When("use_stashpiece_2_3", {Play("anm_banner_stash_xx_1")})})};
  const struct {
    // The numbers of items and pictures run in opposite directions: amulet 2_1 is drawn by the
    // objects ending in 3, 2_2 by those ending in 2, and 2_3 by those ending in 1.
    const char *flag, *item, *place, *in_cap, *in_room;
  } amulets[] = {
      {"use_stashpiece_2_1", "inv_stashpiece_2_1", "obj_banner_use_stashpiece_2_1", "anm_banner_stash_xx_3",
       "spr_nursery_banner_amulet_3"},
      {"use_stashpiece_2_2", "inv_stashpiece_2_2", "obj_banner_use_stashpiece_2_2", "anm_banner_stash_xx_2",
       "spr_nursery_banner_amulet_2"},
      {"use_stashpiece_2_3", "inv_stashpiece_2_3", "obj_banner_use_stashpiece_2_3", "anm_banner_stash_xx_1",
       "spr_nursery_banner_amulet_1"},
  };
  // Has to hold all three flags before the next loop starts, because every amulet's condition is
  // built from the full list.
  std::vector<std::string> set;
  for (const auto& amulet : amulets) set.emplace_back(amulet.flag);
  for (const auto& amulet : amulets) {
    // The amulet's own flag is the exception, so the answer is the same before and after that flag
    // is raised. If 2_3 goes in first this is false; if 2_1 and 2_2 are already in, it is true and
    // the cap comes down.
    const Condition others_set = AllOf(set, amulet.flag);
    // The last amulet also trades the gates in the room, closing the one to this zone and opening
    // the one to the challenge. CloseZone comes in .after, and the zone's close hook takes over
    // from there.
    banner.Add(
        Use{.flag = amulet.flag,
            .item = amulet.item,
            .place = amulet.place,
            .needs = "use_paperknife_2",
            .gate_needs = "dlg_nursery_phoned",
            .refusal = shake_cap,
            .action = {Sound("common/audio/level2/aud_use_stashpiece_2_1_nursery"), FadeIn(amulet.in_cap),
                       When(others_set, {Sound("common/audio/level2/aud_slide_metal"), Hide("anm_banner_stash_xx"),
                                         Show("anm_banner_stash_down"), Play("anm_banner_stash_down")})},
            .in_room = {Show(amulet.in_room),
                        When(others_set, {Delete("spr_nursery_banner_cap_close"), Show("spr_nursery_banner_cap_open"),
                                          OpenGate("gmg_nursery_wall"), CloseGate("gzz_nursery_banner")})},
            .in_zone = {Delete(amulet.place), Show(amulet.in_cap),
                        When(others_set, {Delete("spr_banner_stash_close_cap", "anm_banner_stash_xx")})},
            .after = {When(others_set, {CloseZone()})}});
  }
}

}  // namespace

void Nursery::AddBanner() {
  Zone& banner = AddZone({.name = "zz_banner",
                          .gate = "gzz_nursery_banner",
                          .frame = FrameKind::Under,
                          .finished_by = {"get_birdpiece", "get_figurine2"}});

  banner.Add(Use{.flag = "use_paperknife_2",
                 .item = "inv_paperknife",
                 .place = "obj_banner_use_paperknife",
                 .gate_needs = "dlg_nursery_phoned",
                 .refusal = {Caption("bbt_banner_use_paperknife"), Sound("common/audio/level2/aud_xx_banner"),
                             PlayInstead("anm_banner_poster_xx", "anm_banner_use_knife")},
                 .action = {Sound("common/audio/level2/aud_use_paperknife_nursery"), Play("anm_banner_use_knife")},
                 .in_room = {Delete("anm_nursery_poster_wind"), Show("spr_nursery_banner_of_poster")},
                 .in_zone = {Delete("obj_banner_use_paperknife", "obj_banner_banner_full"),
                             InputOn("obj_banner_use_stashpiece_2_1", "obj_banner_use_stashpiece_2_2",
                                     "obj_banner_use_stashpiece_2_3"),
                             Frame("anm_banner_use_knife", 500)}});

  AddAmulets(banner);
  // Closing the zone with fewer than three amulets in does nothing. The condition still holds when
  // the zone is closed after the win, so LeadInto is given win_wall as well.
  banner.Add(Hooks{.close = {When({"use_stashpiece_2_1", "use_stashpiece_2_2", "use_stashpiece_2_3"},
                                  {LeadInto("mg_wall", "tmr_nursery_gotomg", "win_wall")})}});
  Add(Challenge{.flag = "win_wall", .location = "mg_wall", .gate = "gmg_nursery_wall"});
  AddStashDoor(banner);

  banner.Add(Take{.flag = "get_birdpiece",
                  .object = "spr_banner_birdpiece",
                  .item = "inv_birdpiece",
                  .in_room = {Delete("gfx_banner_birdpiece", "spr_nursery_banner_amulet")}});

  banner.Add(Take{.flag = "get_figurine2",
                  .object = "spr_banner_figurine",
                  .item = "inv_figurine2",
                  .in_bar = {NoDrag("inv_figurine2")},
                  .in_room = {Delete("gfx_banner_figurine", "spr_nursery_banner_figure")}});
}

// After the rings are won the zone reopens at every entry until its door has swung open, so no save can leave it shut.
void Nursery::AddStashDoor(Zone& banner) {
  // The lambda reads the saved entry whenever the condition is tested, not once at build time. An
  // entry that yields no StashDoor counts as a door still shut.
  const Condition seen_opening = [this] {
    return progress().Entry("win_wall").Load<StashDoor>().value_or(StashDoor{}).open_door;
  };
  // Holding either item proves the door was open. With open_door false but get_birdpiece set,
  // door_open is true, so the opening is not due again.
  const Condition door_open = Any({seen_opening, "get_birdpiece", "get_figurine2"});
  const Condition about_to_open = {"win_wall", Not(door_open)};

  Add(Hooks{
      .open = {ReopenAfterWin(banner, {.win_flag = "win_wall", .timer = "tmr_nursery_gotozz", .due = about_to_open})}});
  // Store has to come before Raise: the win_wall consequence below tests door_open, which reads
  // the stored value, and in the reverse order it would find false and skip its changes. Storing
  // after the animation means that an opening cut short stays due.
  banner.Add(Hooks{
      .open = {When(about_to_open,
                    {Locked({Sound("common/audio/level2/aud_open_safe"), Show("anm_banner_open"),
                             Hide("obj_banner_stash_close", "anm_banner_stash_door_xx"), Play("anm_banner_open")}),
                     Call([this] { progress().Entry("win_wall").Store(StashDoor{true}); }), Raise("win_wall")})}});
  // Right after the win door_open is still false, so neither list changes anything. Once the door
  // has opened, they remove the challenge's gate and reopen the zone's gate, which the last amulet
  // had closed.
  banner.Add(Consequence{
      .flag = "win_wall",
      .in_room = {When(door_open, {Delete("gmg_nursery_wall", "spr_nursery_banner_close"),
                                   OpenGate("gzz_nursery_banner"), Show("spr_nursery_banner_open")})},
      .in_zone = {
          When(door_open,
               {Enable("spr_banner_birdpiece", "spr_banner_figurine"), Show("obj_banner_stash_open", "anm_banner_open"),
                Delete("obj_banner_stash_close", "anm_banner_stash_door_xx"), Frame("anm_banner_open", 300)})}});
}

}  // namespace level2
