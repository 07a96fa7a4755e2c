/*
 * Runs a search for eleven pairs, followed by a single drill. Build registers each pair as a task
 * and hands the list to the base class, which calls back with the halves pressed: Hold lights one,
 * Match takes both and Miss puts the light out. ShowProgress keeps the counter and brings out the
 * drill once no pair is left.
 */
#include "levels/level3/ho_warehouses/warehouses.h"

namespace level3 {

using namespace kit;

Warehouses::Warehouses(Level& level, Ending ending)
    : PairSearch(level, {.name = "warehouses",
                         .ending = ending,
                         .chapter = "level3",
                         .exit_room = "rm_warehouse",
                         .gate = "gho_warehouse_warehouses",
                         .reward = "inv_twistdrill",
                         .won = {Show("spr_drill_3_plus_light"), Delete("gho_warehouse_warehouses")},
                         .display = TaskDisplay::OwnPanel,
                         .ambience = "common/audio/level3/aud_ho_warehouse_env",
                         .stopwatch = ending == Ending::Story}) {}

void Warehouses::Build() {
  std::vector<Pair> pairs;
  for (const char* kind :
       {"magnet", "oil", "cassete", "chain", "extinguisher", "cutters", "hook", "lamp", "wrench", "radio", "key"}) {
    // The kind names the task and both sprites: "oil" gives spr_warehouses_oil_1 and
    // spr_warehouses_oil_2. A new kind needs two sprites named this way.
    const std::string first = Join("spr_warehouses_", kind, "_1"), second = Join("spr_warehouses_", kind, "_2");
    Add(Task{.name = kind, .objects = {first, second}, .hint = {{first, second}}});
    pairs.push_back({kind, {first, second}});
  }
  Add(Task{.name = "drill", .marked = true});
  SetPairs(std::move(pairs));

  // The second wrench gets its input from this step's state, so the wrench pair cannot be
  // completed until the paper is gone.
  Add(ExtraStep{.field = "onclick",
                .object = "spr_warehouses_paper1",
                .action = {Sound("common/audio/level3/aud_remove_sticker"),
                           Together({FadeOut("spr_warehouses_paper1", 0.6),
                                     Animate("spr_warehouses_paper1", Prop::PosY, {{0, 125}, {0.6, 155}})})},
                .state = {Delete("spr_warehouses_paper1"), InputOn("spr_warehouses_wrench_2")}});
  Run({Flicker("spr_warehouses_light", 1)});
}

void Warehouses::Restore() {
  ShowProgress();
  if (const auto held = Held()) Run(Hold(*held));
}

Script Warehouses::Hold(Half half) { return {Show(Highlight(half))}; }

Script Warehouses::Match(Half held, Half /*second*/) {
  // held is copied into the lambda, which runs after Match has returned.
  return {Hide(Highlight(held)), Call([this, held] { TakePair(PairOf(held)); })};
}

Script Warehouses::Miss(Half held, Half /*second*/) { return {Hide(Highlight(held))}; }

void Warehouses::TakePair(const Pair& pair) {
  for (const std::string& object : pair.objects) {
    obj(object).SetPosZ(1);
    Find(pair.task, object);
  }
  ShowProgress();
}

void Warehouses::ShowProgress() {
  const Obj counter = obj("txt_warehouses_tasklist").SetParam(0, Join(PairsLeft()));
  // Taking the eleventh pair gets past this line. So does a restored search with no pairs left,
  // which must bring the drill out again because Restore starts from here too.
  if (PairsLeft() > 0) return;
  counter.SetText("str_warehouses_last_task");
  Run({Reveal("spr_warehouses_drill")});
  Release("drill");
}

}  // namespace level3
