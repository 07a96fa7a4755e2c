/*
 * Builds the entrance hall and defines three of its parts: the opening story, the parrot and the
 * view into the star room. The story sends the player to the psychologist's study and, on the
 * return from there, hands over the next task once, remembering this in a record under
 * "opn_entrancehall". The parrot and the star room view follow flags that are done elsewhere, so
 * the hall's picture keeps up with events in other places.
 */
#include "levels/level1/rm_entrancehall/entrance_hall.h"

#include "levels/common/hints.h"
#include "levels/level1/parrot.h"
#include "shared/progress.h"

namespace level1 {

using namespace kit;

namespace {

// Kept with "opn_entrancehall".
struct Visit {
  bool task = false;  // the player has seen the card that ends "into_observatory"

  void Fields(auto& field) { field("task", task); }
};

}  // namespace

EntranceHall::EntranceHall(Level& level)
    : Room(level, {.name = "rm_entrancehall",
                   .ambience = "common/audio/level1/aud_entrancehall_env",
                   .effects = {"anm_entrancehall_cat", "anm_entrancehall_lock", "anm_entrancehall_lock_over",
                               "anm_entrancehall_parrot", "obj_entrancehall_curtain"}}) {}

void EntranceHall::Build() {
  AddStory();
  AddParrot();
  AddStarRoomView();
  AddHallDoor();
  AddSolarSystem();
  AddShowcase();
  Add(Collectible{"get_collect_item_1_2"});
  Add(MorphingObject{"get_collect_morph_item_1_3"});
  for (const char* light : {"spr_entrancehal_light_1", "spr_entrancehal_light_2", "spr_solarsystem_mmg_light_add"}) {
    Run({Flicker(light)});
  }
}

// The ghost frightens the player out of the trance. The hall is explored after the psychologist has renewed it.
void EntranceHall::AddStory() {
  // With no .needs, this opens the hall's story. Widgets are hidden before the cut scene, and the
  // closed door shown here is the one that the hall door's final click deletes.
  Add(Beat{.flag = "vid_entrancehall_mysteriousghost",
           .hint_at = "obj_entrancehall_vid",
           .timer = "tmr_entrancehall_vid",
           .action = {HideWidgets(), CutScene({.video = "anm_entrancehall_mysteriousghost",
                                               .sound = "common/audio/level1/aud_entrancehall_mysteriousghost"})},
           .in_room = {Delete("obj_entrancehall_vid", "anm_entrancehall_mysteriousghost"),
                       Show("obj_entrancehall_halldoor_close")},
           .after = {GotoRoom("rm_psychologistsstudy"), ShowWidgets(false)}});

  // Without a stored record the task counts as not handed over, so the first return runs the
  // script.
  const Condition task_handed_over = [this] {
    return progress().Entry("opn_entrancehall").Load<Visit>().value_or(Visit{}).task;
  };
  // The record is stored before the cat and the wait, so leaving the room during them does not
  // bring the hand-over back next time. The cat's sound comes after a wait of 5 and asks IsShown()
  // first, since the player may have gone by then.
  const Script hand_over = {KeyTaskDone("into_observatory"),
                            Call([this] { progress().Entry("opn_entrancehall").Store(Visit{.task = true}); }),
                            Meanwhile({KeyTaskAdd("find_ann")}),
                            Meanwhile({Play("anm_entrancehall_cat")}),
                            Wait("tmr_entrancehall_cat", 5),
                            When(IsShown(), {Sound("common/audio/level1/aud_cat_leaves")})};
  // Once the hand-over has stored its record this condition fails, and the other branch deletes
  // the cat, so later visits do not show it waiting.
  const Step come_back =
      When({"vid_psychologistsstudy_morph_2", Not(task_handed_over)}, hand_over, {Delete("anm_entrancehall_cat")});
  // There are three cases. Before the ghost nothing happens here, as the beat has yet to play.
  // With the ghost done but not "vid_psychologistsstudy_morph_1", the player is sent on to the
  // study, which also covers an interrupted switch. With both done, come_back decides.
  Add(Hooks{.pre_open = {When("vid_entrancehall_mysteriousghost", {When("vid_psychologistsstudy_morph_1", {come_back},
                                                                        {GotoRoom("rm_psychologistsstudy")})})}});
}

void EntranceHall::AddParrot() {
  // Resets a bird completely: going back to frame 0 makes the next Show begin at the start instead
  // of at the frame where it was stopped. The press uses this on both animations, so the idle bird
  // and the pressed one are not visible together.
  const auto rest = [](const char* bird) { return InOrder({Hide(bird), Stop(bird), Frame(bird, 0)}); };
  BindPress("obj_entrancehall_parrot_clk",
            {ParrotSpeaks("obj_entrancehall_parrot_clk", "tmr_entrancehall_parrot"), rest("anm_entrancehall_parrot"),
             Show("anm_entrancehall_parrot_clik"), Play("anm_entrancehall_parrot_clik"),
             rest("anm_entrancehall_parrot_clik"), Show("anm_entrancehall_parrot"), Loop("anm_entrancehall_parrot")});

  // The ambience lasts until the secret scene in the central hall, when the bird moves there.
  // Closing the room cuts off a line still being spoken.
  Add(Hooks{.pre_open = {When(Not("vid_centralhall_secret"), {Ambience("common/audio/level1/aud_parrot_env")})},
            .close = {StopVoices()}});
  // The press area is deleted along with both pictures, or an empty spot would still answer.
  Add(Consequence{
      .flag = "vid_centralhall_secret",
      .in_room = {Delete("anm_entrancehall_parrot", "obj_entrancehall_parrot_clk", "anm_entrancehall_parrot_clik")}});
}

// The hall looks into the star room, and has the gates to its close-up and to its search.
void EntranceHall::AddStarRoomView() {
  // Things taken in the star room must also disappear from the hall's view of it.
  Add(Consequence{.flag = "get_statueelement_1_2", .in_room = {Delete("spr_entrancehall_ho_symb")}});
  Add(Consequence{.flag = "get_monogram", .in_room = {Delete("spr_entrancehall_ho_letter")}});

  // Hung on both fragments because either may be placed last. With only one flag done the
  // condition fails and the close-up stays open; with the second, the close-up's gate closes and
  // the search opens.
  const Step offer_search = When({"use_mapfragment_1_1", "use_mapfragment_1_2"},
                                 {CloseGate("gzz_entrancehall_starroom_solar"), OpenGate("gho_entrancehall_starroom")});
  Add(Consequence{.flag = "use_mapfragment_1_1",
                  .in_room = {Delete("spr_entrancehall_ho_mapfragment_1_1"), offer_search}});
  Add(Consequence{.flag = "use_mapfragment_1_2",
                  .in_room = {Delete("spr_entrancehall_ho_mapfragment_1_2"), offer_search}});

  hints().Add("win_starroom", {.type = common_impl::HintType::Win,
                               .room = name(),
                               .zz = "ho_starroom",
                               .zz_gate = "gho_entrancehall_starroom"});
  // Turns the exchange made by offer_search round again, so where both apply this one has to come
  // last. The close-up then stays open until "get_sunsymbol" removes its gate for good.
  Add(Consequence{.flag = "win_starroom",
                  .in_room = {Delete("gho_entrancehall_starroom"), OpenGate("gzz_entrancehall_starroom_solar")}});
  Add(Consequence{.flag = "after_win_starroom", .in_room = {Show("spr_entrancehall_ho_open")}});
  Add(Consequence{.flag = "get_sunsymbol",
                  .in_room = {Delete("gzz_entrancehall_starroom_solar", "spr_entrancehall_ho_open_amulet")}});
}

}  // namespace level1
