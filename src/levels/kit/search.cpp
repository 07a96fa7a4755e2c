// A search's way through a visit, a load and its win. search_rows.cpp has what the player does in it.
#include "levels/kit/search.h"

#include "levels/common/hints.h"
#include "levels/common/searches.h"
#include "levels/common/stopwatches.h"
#include "shared/audio.h"
#include "shared/chapter_loader.h"
#include "shared/event_queue.h"
#include "shared/interface/interface.h"
#include "shared/locks.h"
#include "shared/modes.h"
#include "shared/progress.h"
#include "shared/room_switcher.h"

namespace kit {
namespace {

// Held from the last find to the ending, whatever the search does with the plain lock meanwhile.
constexpr std::string_view WON_LOCK = "search_won";

// The base classes need the location's name before setup_ and stem_ exist, so it comes from a
// temporary Stem.
std::string LocationName(const SearchSetup& setup) { return "ho_" + Stem(setup.name, setup.ending).name(); }

}  // namespace

Search::Search(Level& level, SearchSetup setup)
    : Stage(level, LocationName(setup)),
      Place(*this, {.room = name()}, name(), name()),
      setup_(std::move(setup)),
      stem_(setup_.name, setup_.ending) {}

// The file is named after the setup and not after the stem, so a replay asks for the same scene
// file as the story.
Obj Search::LoadTree(std::string_view) { return stem_.LoadTree(*this, setup_.chapter, "ho_" + setup_.name); }

void Search::Init() {
  chapter().relation(name()).exitroom = is_replay() ? HUB : setup_.exit_room;
  for (const char* mode : {"update_game_mode_", "update_performance_mode_"}) {
    Subscribe(mode + stem_.name(), {Call([this] { ApplyModes(); })}, name());
  }
  if (!is_replay()) {
    if (!setup_.gate.empty()) {
      hints().Add(stem_.win_flag(),
                  {.type = common_impl::HintType::Win, .room = setup_.exit_room, .zz = name(), .zz_gate = setup_.gate});
    }
    // The reward goes in front of the setup's own steps, so a win first adds the item and then
    // makes its other changes.
    Script won = setup_.won;
    if (!setup_.reward.empty()) won.insert(won.begin(), AddItem(setup_.reward, Join("spr_", setup_.name, "_win")));
    Add(Consequence{.flag = stem_.win_flag(), .in_bar = won});
  }
  Assemble();
}

// Runs at Init and again at each reset of a replay. The lists are emptied first, or Build would
// add every row a second time. The strip is made before Build, which may already call strip().
// With entered_ false, the next PreOpen treats the scene as freshly built.
void Search::Assemble() {
  tasks_.clear();
  steps_.clear();
  items_.clear();
  hooks_.clear();
  entered_ = false;
  if (setup_.display == TaskDisplay::Strip) strip_.emplace(*this, stem_, setup_.strip);
  Build();
}

// A replay that was closed between its last find and the hand-over has nothing left to find.
void Search::Load() {
  if (!is_replay() || !IsWon()) return;
  // With both flags down, PreOpen takes the next visit for a first entry and starts a new record.
  entry().done = entry().start = false;
  progress().Entry("opn_" + stem_.name()).done = false;
}

void Search::Reset(std::string_view) {
  if (!is_replay()) return;
  // The panels have taken these out of the scene's tree.
  searches().ProcessHoStart(stem_.name());
  for (const char* group : {"_taskpanel", "_items"}) {
    if (const Obj taken = obj(Join("obj_", stem_.name(), group)); taken.Exists()) taken.Delete();
  }
  // The order matters: the old tree has to go before the new one is defined under the same names,
  // and Assemble comes last because it binds its handlers to the new objects.
  obj(name()).Delete();
  room().Define(LoadTree({}));
  Assemble();
}

void Search::ApplyModes() {
  modes().TurnChildGfx(name(), modes().Allows(common_impl::Help::Sparkles));
  modes().TurnEffects(*this, setup_.effects);
}

void Search::PreOpen() {
  ApplyModes();
  // Worked out before StartRecord changes the record that it reads.
  const bool first = !entry().start && !IsWon();
  if (first) StartRecord();
  ShowPanel();
  if (first) {
    Begin();
  } else if (!entered_) {
    // Needed once after a load. On later visits entered_ is true and the scene still stands as the
    // player left it, so neither Begin nor Restore runs.
    RestoreFinds();
    Restore();
  }
  entered_ = true;
  if (setup_.music) audio().PlayMusEnv("common/audio/aud_ho_mus", true);
  if (!setup_.ambience.empty()) Run({RoomAmbience(setup_.ambience)});
  RunHooks(&Hooks::pre_open);
}

void Search::StartRecord() {
  searches().InitHo(stem_.name());
  entry().own = {};
  progress().SetEventDone("opn_" + stem_.name());
  for (const Task& task : tasks_) {
    if (task.marked) searches().SetMarkedTask(stem_.name(), task.name);
  }
}

void Search::ShowPanel() {
  if (setup_.display == TaskDisplay::Items) {
    std::vector<HoPanelItem> items;
    for (const PanelItem& item : items_) ui().ItemPanelItemAdd(items, item.name, Name(item.place));
    return ui().ItemPanelShow(std::move(items));
  }
  std::vector<HoTask> list;
  for (const Task& task : tasks_) {
    // The number passed is one per object: a task with three objects is listed with 3.
    list.push_back({task.name, static_cast<int>(task.objects.size()), task.marked, task.hint});
    for (auto& chain : list.back().hint) {
      // Rows are written with the story's names, while the panel needs those of this scene, which
      // differ in a replay.
      for (std::string& object : chain) object = Name(object);
    }
  }
  ui().TaskPanelShow(std::move(list));
  if (setup_.display != TaskDisplay::Words) ShowOwnPanel();
  if (strip_) strip_->LayOut();
}

void Search::ShowOwnPanel() const { ui().HideTextPanel(stem_.name()); }

void Search::RestoreFinds() {
  // Only the lasting states run here, not the actions. Extra steps come before the finds, so where
  // both touch an object, the state of the found task has the last word.
  for (const ExtraStep& step : steps_) {
    if (IsDone(step)) ApplyStep(step);
  }
  searches().ProcessHoStart(stem_.name());
  for (const Task& task : tasks_) {
    if (IsFound(task.name)) Run(task.state);
  }
}

void Search::Open() {
  // Only a damaged save leads into a search that has been won.
  if (!is_replay() && IsWon()) Run({GotoRoom(setup_.next_room.empty() ? setup_.exit_room : setup_.next_room)});
  if (setup_.stopwatch) stopwatches().PassingHoStart();
  RunHooks(&Hooks::open);
}

void Search::PreClose() {
  setup_.display == TaskDisplay::Items ? ui().ItemPanelHide() : ui().TaskPanelHide();
  RunHooks(&Hooks::pre_close);
}

void Search::Close() {
  // The next search finds the words showing, whatever this one has made of the panel.
  if (scene().Exists(Join("obj_", stem_.name(), "_taskpanel"))) ui().ShowTextPanel(stem_.name());
  stopwatches().PassingHoStop();
  if (setup_.music) audio().PlayMusEnv();
  RunHooks(&Hooks::close);
}

// The member pointer picks which script of each row to run, such as &Hooks::open, in the order in
// which the rows were added.
void Search::RunHooks(Script Hooks::*hook) {
  for (const Hooks& hooks : hooks_) Run(hooks.*hook);
}

// Called after each find, and does something only when that find has completed the record.
// HoComplete takes the lock off again.
void Search::HoldIfWon() {
  if (IsWon()) locks().CustomLock(true, WON_LOCK);
}

void Search::HoComplete() {
  locks().CustomLock(false, WON_LOCK);
  if (!is_replay()) stopwatches().PassingHoWin();
  audio().PlaySfx("common/audio/aud_ho_win");
}

// True means that the ending is taken care of here; false leaves it to the scene-complete dialog.
bool Search::HoCompleteFunction() {
  if (!is_replay()) return EndStory();
  EndSearchReplay(*this, stem_);
  return true;
}

bool Search::EndStory() {
  if (setup_.next_room.empty()) return false;
  // The flag is marked and its event raised before the room changes.
  Run({Finish(stem_.win_flag()), GotoRoom(setup_.next_room)});
  return true;
}

}  // namespace kit
