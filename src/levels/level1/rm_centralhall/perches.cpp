/*
 * Puts the central hall's parrot on one of two perches, chosen afresh at each pre-open once
 * "vid_centralhall_secret" is done, and stages its first flight in. The flight ends by storing a
 * record under "opn_centralhall", and the pre-open hook reads that record back to decide whether
 * the chatter plays.
 */
#include "levels/level1/parrot.h"
#include "levels/level1/rm_centralhall/central_hall.h"
#include "platform/random.h"
#include "shared/progress.h"

namespace level1 {

using namespace kit;

namespace {

constexpr Vec2 PERCH_1 = {899, 129};
constexpr Vec2 PERCH_2 = {476, 311};

// Kept with "opn_centralhall".
struct Visit {
  bool parrot = false;  // it has flown in and landed

  void Fields(auto& field) { field("parrot", parrot); }
};

Step Chatter() { return Ambience("common/audio/level1/aud_parrot1_env"); }

}  // namespace

void CentralHall::AddParrot() {
  BindPress("obj_centralhall_parrot_clk", {ParrotSpeaks("obj_centralhall_parrot_clk", "tmr_centralhall_parrot")});

  // A missing record falls back to Visit{}, so it counts as not landed.
  const Condition landed = [this] {
    return progress().Entry("opn_centralhall").Load<Visit>().value_or(Visit{}).parrot;
  };
  const Condition first_perch = [this] { return platform().random().Int(1, 2) == 1; };
  // The first two steps clear the perch drawn last time, or two birds could be visible at once. On
  // the second perch the sitting picture is shown before the moving one is hidden, so the bird
  // never blinks out.
  const Script rand_parrot = {
      Hide("anm_centralhall_parrot_1_sit", "anm_centralhall_parrot_2_sit", "anm_centralhall_parrot_2_go"),
      Stop("anm_centralhall_parrot_2_go"),
      When(first_perch, {Position("obj_centralhall_parrot_clk", PERCH_1), Show("anm_centralhall_parrot_1_sit")},
           {Position("obj_centralhall_parrot_clk", PERCH_2), Show("anm_centralhall_parrot_2_go"),
            Play("anm_centralhall_parrot_2_go"), Show("anm_centralhall_parrot_2_sit"),
            Hide("anm_centralhall_parrot_2_go")})};
  Add(Hooks{.pre_open = {When("vid_centralhall_secret", {Meanwhile(rand_parrot), When(landed, {Chatter()})})},
            .close = {StopAmbience("common/audio/level1/aud_parrot1_env")}});
}

// Chatter depends on IsShown(), but the landing is stored either way, so a later visit has its
// ambience.
Step CentralHall::fly_parrot() {
  return InOrder({Sound("common/audio/level1/aud_parrot_flies"), Show("anm_centralhall_parrot_1_fly"),
                  Play("anm_centralhall_parrot_1_fly"), Hide("anm_centralhall_parrot_1_fly"),
                  Show("anm_centralhall_parrot_1_sit"), When(IsShown(), {Chatter()}),
                  Call([this] { progress().Entry("opn_centralhall").Store(Visit{.parrot = true}); })});
}

}  // namespace level1
