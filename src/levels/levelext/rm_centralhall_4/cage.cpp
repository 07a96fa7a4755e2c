/*
 * Builds the parrot's cage, which opens in two stages. Three gears are first used on the door, in
 * any order; the last one reveals the gear board and begins GearsPuzzle, where gears are dragged
 * to axles or turned in place. Turn and Drop both end in EndMove, which stores, redraws and opens
 * the cage once the board is solved. The win leads to the fly_parrot beat, which leaves the
 * turning knob ready to be taken.
 */
#include "levels/kit/puzzle_hosts.h"
#include "levels/levelext/counters.h"
#include "levels/levelext/hall_steps.h"
#include "levels/levelext/rm_centralhall_4/central_hall.h"
#include "levels/levelext/rm_centralhall_4/gears_rules.h"
#include "platform/pointer_input.h"
#include "platform/random.h"

namespace levelext {

using namespace kit;

namespace {

constexpr double THIRD_OF_A_CIRCLE = 2.0944;
constexpr double DRAGGED_Z = 22;

std::string Gear(int gear) { return Join("spr_cage_4_gears_", gear); }
std::string Axle(int place) { return Join("obj_cage_4_mmg_", place); }

class GearsPuzzle final : public Puzzle<GearsBoard> {
 public:
  GearsPuzzle(Level& level, Condition playable)
      : Puzzle(level, {.name = "gears", .playable = std::move(playable), .hint_at = "obj_cage_4_mmg"}) {}

 private:
  // A gear that is let go without having moved turns.
  void Build() override {
    for (const int gear : GearsBoard::TARGET) {
      obj(Gear(gear))
          .SetDrag(true)
          .On(Trigger::DragStart,
              [this](const Obj& held) {
                // One flag serves every gear, so it is cleared at the start of each drag;
                // otherwise a click after a drag would count as a drop.
                moved_ = false;
                held.SetPosZ(DRAGGED_Z);
              })
          .On(Trigger::DragStep, [this] { moved_ = true; })
          .On(Trigger::Drop, [this, gear] { moved_ ? Drop(gear) : Turn(gear); });
      place().BindHover(Gear(gear), platform::Cursor::Hand);
    }
  }

  GearsBoard Fresh() override {
    GearsBoard board;
    // Only the turns are drawn by lot; pos keeps the board's default.
    for (int& turn : board.ang) turn = platform().random().Int(1, GearsBoard::TURNS);
    return board;
  }

  void Draw() override {
    // Each gear is put on the axle that the board gives it, so one dropped beside the axles
    // returns to where it was.
    for (const int gear : board_.pos) {
      obj(Gear(gear)).SetPos(obj(Axle(board_.PlaceOf(gear))).pos()).SetPosZ(0).SetAng(Angle(gear));
    }
  }

  // This is a setting of the platform's pointer and not of the puzzle, so PreClose has to turn it
  // on again.
  void PreOpen() override { platform().pointer().SetDragOnTap(false); }
  void PreClose() override { platform().pointer().SetDragOnTap(true); }
  void Skip() override { OpenCage(); }
  void Won() override { Run({place().stage().Perform("fly_parrot")}); }

  // ang counts from 1: a value of 1 is angle 0, and 2 is 2.0944.
  double Angle(int gear) const { return THIRD_OF_A_CIRCLE * (board_.ang[gear - 1] - 1); }

  void Turn(int gear) {
    // The animation starts from the old angle, so the board turns only afterwards; Draw in EndMove
    // then sets the angle from the board.
    RunLocked({Sound("common/audio/levelext/aud_clk_gear"),
               Animate(Gear(gear), Prop::Ang, {{0, Angle(gear)}, {FADE, Angle(gear) + THIRD_OF_A_CIRCLE}})},
              [this, gear] {
                board_.Turn(gear);
                EndMove();
              });
  }

  void Drop(int gear) {
    // The first axle touched takes the gear. If there is none, the board stays as it was and
    // EndMove only puts the gear back.
    for (int place = 1; place <= GearsBoard::GEARS; ++place) {
      if (!obj(Gear(gear)).DropsOn(obj(Axle(place)))) continue;
      board_.Put(gear, place);
      break;
    }
    EndMove();
  }

  void EndMove() {
    Store();
    Draw();
    if (board_.Solved()) OpenCage();
  }

  // A skip comes here as well, so the board need not be solved at this point.
  void OpenCage() {
    RunLocked({Together({FadeOut("obj_cage_4_mmg"), FadeOut("spr_cage_4_door"), FadeOut("anm_cage_4_clk_xx")})},
              [this] { Win(); });
  }

  bool moved_ = false;  // the gear in hand
};

}  // namespace

void CentralHall::AddCage() {
  Zone& cage = AddZone({.name = "zz_cage_4",
                        .gate = "gzz_centralhall_4_cage_4",
                        .frame = FrameKind::None,
                        .finished_by = {"get_cassettepart_4_2", "get_turningknob_4_2", "use_gear_4_1", "use_gear_4_2",
                                        "use_gear_4_3", "win_gears"}});
  const std::vector<std::string> gears = {"use_gear_4_1", "use_gear_4_2", "use_gear_4_3"};
  auto& puzzle = AddPuzzle<GearsPuzzle>(cage, AllOf(gears));

  // The hall's parrot sound gives way to the cage's own sounds while the zone is open, and comes
  // back on leaving. With win_gears set, only the radio is started.
  cage.Add(Hooks{
      .pre_open = {When("win_gears", {Perform("fly_parrot")})},
      .open = {When(Not("win_gears"), {Ambience("common/audio/levelext/aud_parrot2_env")}),
               StopAmbience("common/audio/level1/aud_parrot1_env"), Ambience("common/audio/levelext/aud_radio_env")},
      .pre_close = {StopAmbience("common/audio/levelext/aud_radio_env"),
                    Ambience("common/audio/level1/aud_parrot1_env"),
                    StopAmbience("common/audio/levelext/aud_parrot2_env")}});

  cage.Add(Take{.flag = "get_cassettepart_4_2",
                .object = "spr_cage_4_cassettepart_4_2",
                .item = "inv_cassettepart_4_1",
                .in_bar = {set_cassettepart()},
                .in_room = {Delete("gfx_cage_4_cassettepart_4_2")}});

  // Each use tests all three flags because any gear may be the last, and only with the full set is
  // the board revealed and the puzzle begun.
  const auto add_gear = [&](const char* flag, const char* item, const char* seat, const char* placed) {
    cage.Add(
        Use{.flag = flag,
            .item = item,
            .place = seat,
            .refusal = Rattle("bbt_cage_4_use_gear_4_1", "common/audio/levelext/aud_xx_cage", "anm_cage_4_clk_xx"),
            .action = {Sound("common/audio/levelext/aud_use_gear_4_1_centralhall_4"), FadeIn(placed)},
            .in_zone = {Delete(seat), Show(placed), When(AllOf(gears), {Reveal("obj_cage_4_mmg")})},
            .after = {When(AllOf(gears), {StopAmbience("common/audio/levelext/aud_parrot2_env"), puzzle.Begin()})}});
  };
  add_gear("use_gear_4_1", "inv_gear_4_1", "obj_cage_4_use_gear_4_1", "spr_cage_4_door_gear_1");
  add_gear("use_gear_4_2", "inv_gear_4_2", "obj_cage_4_use_gear_4_2", "spr_cage_4_door_gear_2");
  add_gear("use_gear_4_3", "inv_gear_4_3", "obj_cage_4_use_gear_4_3", "spr_cage_4_door_gear_3");

  cage.Add(Consequence{.flag = "win_gears",
                       .in_zone = {Delete("obj_cage_4_mmg", "spr_cage_4_door"), Hide("anm_cage_4_clk_xx")}});

  // The knob stays invisible until 2.8 into the flight and is fully shown at 2.9. in_room gives
  // the end state without playing the flight. The beat is added to the room and not to the cage,
  // as it changes objects of the hall too.
  Add(Beat{
      .flag = "fly_parrot",
      .action = {Lock(), Sound("common/audio/levelext/aud_parrot_gone"), Hide("anm_cage_4_parrot"),
                 Show("anm_cage_4_parrot_fly_out"),
                 Together({Animate("spr_cage_4_turningknob_4_2", Prop::Alp, {{0, 0}, {2.8, 0}, {2.9, 1}}),
                           Play("anm_cage_4_parrot_fly_out")}),
                 Unlock()},
      .in_room = {Show("anm_cage_4_parrot_fly_out", "spr_cage_4_turningknob_4_2", "anm_centralhall_4_parrot"),
                  Frame("anm_cage_4_parrot_fly_out", 300), Enable("spr_cage_4_turningknob_4_2"),
                  Activate("gfx_cage_4_turningknob_4_2"),
                  Delete("anm_cage_4_parrot", "spr_centralhall_4_cage_4_parrot", "spr_centralhall_4_cage_4_door")}});

  cage.Add(Take{.flag = "get_turningknob_4_2",
                .object = "spr_cage_4_turningknob_4_2",
                .item = "inv_turningknob_4_2",
                .in_room = {Delete("gfx_cage_4_turningknob_4_2")}});
}

}  // namespace levelext
