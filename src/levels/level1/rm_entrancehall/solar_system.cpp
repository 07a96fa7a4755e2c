/*
 * Builds the close-up of a solar system model in which two planets are placed, together with the
 * puzzle zone that the finished model leads to. Placing the second planet closes the model, and
 * its close hook opens the puzzle; winning closes the puzzle, and that zone's close hook leads
 * back to the model. The flags use_jupiter, use_uranus and win_planetary steer this path. The
 * afterwin value kept with win_planetary marks that the sun's opening is still to be played.
 */
#include "levels/common/hints.h"
#include "levels/kit/puzzle_hosts.h"
#include "levels/level1/rm_entrancehall/entrance_hall.h"
#include "levels/level1/rm_entrancehall/planetary.h"
#include "shared/progress.h"

namespace level1 {

using namespace kit;

namespace {

// Takes the board's place in the record of "win_planetary".
struct Victory {
  bool afterwin = false;  // the sun has yet to be seen opening

  // Passes the member by reference along with its name, so one listing can serve both writing and
  // reading; a member left out here would not be handed over.
  void Fields(auto& field) { field("afterwin", afterwin); }
};

// From one of the model's two zones, which has just closed, to the other.
Step HandOver(std::string_view timer, Zone& to) {
  // The lambda refers to the zone itself and runs later, so the zone has to outlive the script.
  // The lock is given longer than the wait, 0.7 against 0.5.
  return InOrder({LockFor(0.7), Wait(timer, 0.5), Call([&to] { to.Open(); })});
}

Step Spin(std::string_view model) { return InOrder({Show(model), Play(model)}); }

}  // namespace

void EntranceHall::AddSolarSystem() {
  // The film is revealed by the win, so naming it in finished_by covers the planets and the puzzle
  // as well.
  Zone& model = AddZone({.name = "zz_solarsystem",
                         .gate = "gzz_entrancehall_solarsystem",
                         .frame = FrameKind::Under,
                         .close_button = Vec2{-280, -140},
                         .finished_by = {"get_film", "get_collect_2_1_6"}});

  // The close button lies on the picture, so the frame that carries it comes to the front.
  model.Add(Hooks{.pre_open = {Set("int_frame_subroom_zz_solarsystem", Prop::PosZ, 20),
                               Set("pnt_int_frame_subroom_rgt_top_zz_solarsystem", Prop::ScaleX, -1)}});
  model.Add(Fragment{.name = "get_collect_2_1_6", .object = "spr_solarsystem_collect_2"});

  model.Add(Take{.flag = "get_hexagon",
                 .object = "spr_solarsystem_hexagon",
                 .item = "inv_hexagon",
                 .in_room = {Delete("gfx_solarsystem_hexagon", "spr_entrancehall_solarsystem_amulet")}});

  model.Add(Take{.flag = "get_lantern",
                 .object = "spr_solarsystem_lantern",
                 .item = "inv_lantern",
                 .in_bar = {NoDrag("inv_lantern")},
                 .in_room = {Delete("gfx_solarsystem_lantern", "spr_entrancehall_solarsystem_lamp")}});

  // The nested conditions pick the spin that matches the planets in place: clk_2 with Uranus,
  // clk_3 with Jupiter, clk_1 with neither. Both together need no case, because complete_model has
  // deleted this place by then.
  model.Add(Refusal{{"obj_solarsystem_use_planets"},
                    {Caption("bbt_solarsystem_use_jupiter"), Sound("common/audio/level1/aud_xx_solarsystem"),
                     Meanwhile({Spin("anm_solarsystem_clk_cap")}),
                     When("use_uranus", {Spin("anm_solarsystem_clk_2")},
                          {When("use_jupiter", {Spin("anm_solarsystem_clk_3")}, {Spin("anm_solarsystem_clk_1")})})}});

  const Condition both = {"use_jupiter", "use_uranus"};
  // Both planets carry this step and it takes effect with the second, so they can be placed in
  // either order. The room then leads straight to the puzzle instead of the model.
  const Step offer_puzzle =
      When(both, {CloseGate("gzz_entrancehall_solarsystem"), OpenGate("gzz_entrancehall_solarsystem_mmg")});
  // Has to follow the Show of the planet's own animation. With Jupiter placed first, Uranus shows
  // clk_2, and this step then deletes it along with clk_3 in favour of the full model.
  const Step complete_model =
      When(both, {Show("anm_solarsystem_full"),
                  Delete("obj_solarsystem_use_planets", "anm_solarsystem_clk_2", "anm_solarsystem_clk_3")});
  // The planet fades in as a picture of its own, which then gives way to the animation that
  // includes it. CloseZone comes last, as closing sets off the hook that leads to the puzzle.
  const auto add_planet = [&](const char* flag, const char* item, const char* placed, const char* model_with_it,
                              const char* in_room) {
    model.Add(Use{.flag = flag,
                  .item = item,
                  .place = "obj_solarsystem_use_planets",
                  .action = {Sound("common/audio/level1/aud_use_jupiter_entrancehall"), FadeIn(placed)},
                  .in_room = {Show(in_room), offer_puzzle},
                  .in_zone = {Delete("anm_solarsystem_clk_1", placed), Show(model_with_it), complete_model},
                  .after = {When(both, {CloseZone()})}});
  };
  // The animation named for a planet must agree with the one the refusal above spins for it.
  add_planet("use_jupiter", "inv_jupiter", "obj_solarsystem_planet_jupiter", "anm_solarsystem_clk_3",
             "spr_entrancehall_solarsystem_planet_2");
  add_planet("use_uranus", "inv_uranus", "obj_solarsystem_planet_uranus", "anm_solarsystem_clk_2",
             "spr_entrancehall_solarsystem_planet_1");

  AddPlanetary(model);

  model.Add(Take{.flag = "get_film",
                 .object = "spr_solarsystem_film",
                 .item = "inv_film",
                 .in_bar = {Show("spr_camera_plus_light")},
                 .in_room = {Delete("gfx_solarsystem_film", "spr_entrancehall_solarsystem_film")}});
}

// The puzzle has a zone of its own, with its gate on the model's. Winning it opens the model's sun.
void EntranceHall::AddPlanetary(Zone& model) {
  Zone& puzzle = AddZone({.name = "zz_solarsystem_mmg",
                          .gate = "gzz_entrancehall_solarsystem_mmg",
                          .frame = FrameKind::None,
                          .close_button = Vec2{300, -300}});

  // The inner lambda copies the argument and the room pointer, because it runs after this helper
  // has returned.
  const auto set_afterwin = [this](bool afterwin) {
    return Call([=, this] { progress().Entry("win_planetary").Store(Victory{afterwin}); });
  };
  // If nothing can be loaded, the default Victory answers false, so no opening is due.
  const Condition afterwin = [this] {
    return progress().Entry("win_planetary").Load<Victory>().value_or(Victory{}).afterwin;
  };
  // The mark is stored before the zone closes, since closing leads back to the model, whose hooks
  // read it.
  AddPuzzle<Planetary>(puzzle, Script{set_afterwin(true), CloseZone()});

  // Works on a copy of the model's hint and changes just the type and the place, so the model's
  // own record stays as it is.
  common_impl::HintRecord hint = model.way();
  hint.type = common_impl::HintType::Win;
  hint.use_place = "obj_solarsystem_mmg";
  hints().Add("win_planetary", hint);

  // Checked at every close: with one planet in, the player simply returns to the room, and after
  // the win the model no longer leads to the puzzle.
  model.Add(Hooks{.close = {When({"use_jupiter", "use_uranus", Not("win_planetary")},
                                 {HandOver("tmr_entrancehall_gotommg", puzzle)})}});
  puzzle.Add(Hooks{.close = {When("win_planetary", {HandOver("tmr_entrancehall_gotowin_planetary", model)})}});

  // Undoes the gate swap made by offer_puzzle, so the room leads to the model again, where the
  // film can now be taken.
  model.Add(Consequence{
      .flag = "win_planetary",
      .in_room = {OpenGate("gzz_entrancehall_solarsystem"), Show("spr_entrancehall_solarsystem_1"),
                  Delete("gzz_entrancehall_solarsystem_mmg", "spr_entrancehall_solarsystem",
                         "spr_entrancehall_solarsystem_planet_1", "spr_entrancehall_solarsystem_planet_2")},
      .in_zone = {Delete("spr_solarsystem_sun_close", "anm_solarsystem_full"), Reveal("spr_solarsystem_film"),
                  Picture("zz_solarsystem", "assets/levels/level1/rm_entrancehall/zz_solarsystem/back_2"),
                  Show("spr_solarsystem_over_back_2"), Hide("anm_solarsystem_clk_cap")}});

  const Step open_in_room =
      InOrder({Delete("spr_entrancehall_solarsystem_close"), Show("spr_entrancehall_solarsystem_open")});
  // The win alone is not enough, because the mark stays set until the opening has been played.
  const Condition sun_is_open = {"win_planetary", Not(afterwin)};
  Add(Hooks{.pre_open = {When(sun_is_open, {open_in_room})}});
  // On the first visit after the win, pre_open shows the cover and open plays it. The mark is
  // cleared after the Play step, so until then the opening still counts as unseen. Later visits
  // find it false and go straight to the open sun.
  model.Add(Hooks{
      .pre_open = {When(sun_is_open, {Show("spr_solarsystem_sun_open")}),
                   When(afterwin, {Show("anm_solarsystem_cap_open")})},
      .open = {When(afterwin, {LockFor(0.5), Sound("common/audio/level1/aud_open_stash1"),
                               Play("anm_solarsystem_cap_open"), set_afterwin(false), Hide("anm_solarsystem_cap_open"),
                               Show("spr_solarsystem_sun_open"), open_in_room})}});
}

}  // namespace level1
