/*
 * Runs the fight as a search whose finds double as hits on the monster. Press takes the object
 * and, for a task listed in ATTACKS, plays the blow, the monster's reaction and a zoom of the
 * background at the same time. The zoom is worked out from the number of finds alone, so Restore
 * can rebuild it without stored state. Outside a replay, opening the fight also locks the map
 * until it is won.
 */
#include "levels/level3/ho_superfight_3/superfight.h"

#include <algorithm>

namespace level3 {
namespace {

using namespace kit;

struct Attack {
  std::string_view task;
  std::string_view name;  // of its animation and its sound
  double wait;            // until the monster reacts
};

// The lamp, which comes last, plays no attack.
constexpr Attack ATTACKS[] = {{"apple", "arms_app", 1.1},
                              {"testtube", "liquid", 1.3},
                              {"syringe", "syringe", 1.1},
                              {"bagofpowder", "powder", 1.3},
                              {"shocker", "shocker", 1.3}};

// Each hit adds 0.1 to the scale and -20 to PosY: after three hits they are 1.3 and -60.
Vec2 ScaleAfter(int hits) { return Vec2{1, 1} * (1 + 0.1 * hits); }
double HeightAfter(int hits) { return -20.0 * hits; }

// Starts from the view that the previous hit left, holds it until 0.3 and eases to the new one by
// 0.6. The first hit goes from scale 1 to 1.1 and from PosY 0 to -20.
Step ZoomStep(int hits) {
  const Vec2 scale = ScaleAfter(hits - 1);
  const double y = HeightAfter(hits - 1);
  return Together({Animate("spr_superfight_3_back", PropXy::Scale,
                           {{0, scale}, {0.3, scale, Ease::InOut}, {0.6, ScaleAfter(hits), Ease::InOut}}),
                   Animate("spr_superfight_3_back", Prop::PosY,
                           {{0, y}, {0.3, y, Ease::InOut}, {0.6, HeightAfter(hits), Ease::InOut}})});
}

// Rewinds the animation while it is hidden, so that its next showing starts from frame 0.
Step PutAway(std::string_view animation) { return InOrder({Hide(animation), Stop(animation), Frame(animation, 0)}); }

// The blow, and the monster's reaction to it. `hits` includes this one.
Step Strike(const Attack& attack, int hits) {
  const std::string blow = Join("anm_superfight_3_", attack.name);
  const std::string arms = "anm_superfight_3_arms", monster = "anm_superfight_3_monster";
  const std::string reaction = "anm_superfight_3_monster_reaction";
  // The blow plays alongside the wait, so attack.wait sets how far into it the monster reacts. The
  // looping monster and arms return before the reaction is put away, which leaves no gap without a
  // monster.
  return InOrder({PutAway(arms), Show(blow), Sound(Join("common/audio/level3/aud_use_", attack.name)),
                  Meanwhile({Play(blow)}), Wait("tmr_superfight_3_wait", attack.wait), PutAway(monster), Show(reaction),
                  Meanwhile({ZoomStep(hits)}), Play(reaction), Show(monster, arms), Loop(monster, arms),
                  PutAway(reaction), PutAway(blow)});
}

Step LockMap(bool locked) {
  return LockMapRooms(
      {"basement", "infrontoflaboratory", "mainlaboratory", "samplesstorage", "secondfloor_3", "warehouse", "yard_3"},
      locked);
}

}  // namespace

Superfight::Superfight(Level& level, Ending ending)
    : Search(level, {.name = "superfight_3",
                     .ending = ending,
                     .chapter = "level3",
                     .exit_room = "rm_mainlaboratory",
                     .gate = "gho_mainlaboratory_superfight_3",
                     .won = {LockMap(false)},
                     .next_room = "rm_mainlaboratory",
                     .display = TaskDisplay::Strip,
                     .strip = {.step = 510, .first = 0, .window_end = 240, .slide_time = 0.6},
                     .music = false,
                     .ambience = ending == Ending::Story ? "common/audio/level3/aud_superfight_3_env"
                                                         : "common/audio/level3/aud_superfight_3_scr_env"}) {}

void Superfight::Build() {
  AddTasks({"lamp", "shocker", "syringe", "apple", "bagofpowder", "testtube"});
  BindPress("obj_superfight_3_lamp", {Call([this] { Press("lamp", "spr_superfight_3_lamp"); })});
  Add(Hooks{.close = {Music()}});
  // A replay stops here: it raises no flag and does not lock the map.
  if (is_replay()) return;

  Add(Consequence{.flag = "opn_superfight_3", .in_bar = {When(Not("win_superfight_3"), {LockMap(true)})}});
  Add(Hooks{.pre_open = {Raise("opn_superfight_3")}});
}

// The attack does not wait for the strip.
void Superfight::Press(const std::string& task, const std::string& object) {
  // The lambdas copy task and object, because they run as script steps and cannot rely on the
  // caller's references.
  const Step take = InOrder({Hide(object), Await([=, this](Callback done) { strip().Collapse(task, std::move(done)); }),
                             Call([=, this] { Find(task, object, FindEffect::None); })});
  const Attack* attack = std::ranges::find(ATTACKS, task, &Attack::task);
  // finds() is read while the script is being built, before take has run Find, hence the + 1: the
  // first attack passes 1. The lamp has no entry in ATTACKS, so it is just taken.
  RunLocked({attack == std::end(ATTACKS) ? take : Together({take, Strike(*attack, finds() + 1)})});
}

// Every find but the last is a hit, so the zoom needs no record of its own.
void Superfight::Restore() { obj("spr_superfight_3_back").SetScale(ScaleAfter(finds())).SetPosY(HeightAfter(finds())); }

}  // namespace level3
