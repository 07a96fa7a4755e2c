#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levels/kit/place.h"
#include "levels/kit/replay.h"
#include "levels/kit/scene_steps.h"
#include "levels/kit/story_steps.h"
#include "levels/kit/task_strip.h"
#include "levels/kit/zone.h"

struct ProgressEntry;

namespace kit {

// What the panel shows on entry: the tasks' texts, the scene's group "obj_<scene>_taskpanel" as it is or as a
// TaskStrip, or the items of "obj_<scene>_items" in the item panel.
enum class TaskDisplay { Words, OwnPanel, Strip, Items };

struct SearchSetup {
  std::string name;  // "drawer": the location is "ho_drawer", its flags "opn_drawer" and "win_drawer"
  Ending ending = Ending::Story;
  std::string chapter;  // whose folder has the scene file

  // The story only.
  std::string exit_room;
  std::string gate;       // in the exit room; left out, the hint record is that room's business
  std::string reward;     // flies to the bar from "spr_<scene>_win"
  Script won;             // what else the win changes outside the search; runs again at every load
  std::string next_room;  // goes there after the win, in place of the scene-complete dialog and the exit room

  TaskDisplay display = TaskDisplay::Words;
  StripSetup strip;
  bool music = true;  // the searches' theme, and the rotation again afterwards
  std::string ambience;
  std::vector<std::string> effects;  // frozen in reduced performance mode
  bool stopwatch = true;
};

struct Task {
  std::string name;
  std::vector<std::string> objects;  // one find each; "spr_<scene>_<name>" unless given
  bool marked = false;               // until an extra step or Release frees it
  // A hint shows the first chain that starts with a live object. Unless given, each object is a chain.
  std::vector<std::vector<std::string>> hint;
  Condition needs;  // until it holds, a press does nothing
  Script state;     // how things stand after a find; runs again after a load
};

// Something to do before a task can be found: a press on `object`, a drag of it to `place`, or what `follows` by itself
// when the steps with those fields are all done.
struct ExtraStep {
  std::string field;  // saved as 1 when the action is over
  std::string object;
  std::string place;
  std::vector<std::string> follows;
  Script lift;    // the drag starts
  Script miss;    // it is dropped elsewhere
  Script action;  // plays with input locked
  Script state;   // how things stand afterwards; runs again after a load
  std::vector<std::string> releases;
  Script after;  // plays once
};

// The frame of every hidden-object scene, in the story and as a replay. A search says the rest in Build, always with
// the story's names. docs/adding-a-location.md shows the way.
class Search : public Stage, protected Place {
 public:
  Search(Level& level, SearchSetup setup);

  Obj obj(std::string_view story_object) const final { return Stage::obj(Name(story_object)); }
  const Stem& stem() const { return stem_; }

  Obj LoadTree(std::string_view module_path) final;
  void Init() final;
  void Load() final;
  void PreOpen() final;
  void Open() final;
  void PreClose() final;
  void Close() final;
  void ItemFound(const std::string& item) final;
  void HoComplete() final;
  bool HoCompleteFunction() final;
  // The hub's full reset of a won replay: the scene is loaded and built again.
  void Reset(std::string_view win_flag) final;

 protected:
  // Adds the tasks and steps. The scene exists, the saved progress does not yet. A replay is built anew after each win.
  virtual void Build() = 0;
  // At the first entry; and instead at the first one after a load, when the frame has put back the finds and extra
  // steps. The panel is up in both cases.
  virtual void Begin() {}
  virtual void Restore() {}
  // A press on a task's object: finds it, after the strip has dropped its picture.
  virtual void Press(const std::string& task, const std::string& object);
  // A find has been recorded, or an item placed.
  virtual void AfterFind(const std::string& /*task_or_item*/) {}
  // The story's ending. False leaves it to the scene-complete dialog.
  virtual bool EndStory();

  using Place::Add;
  void Add(Task row);
  void AddTasks(const std::vector<std::string>& names);
  void Add(ExtraStep row);
  void Add(Hooks hooks) { hooks_.push_back(std::move(hooks)); }
  // Lists "itm_<scene>_<item>" in the item panel. Dropped on the place it is recorded, and then the action plays.
  void AddPanelItem(const std::string& item, const std::string& place, Script action);

  enum class FindEffect { Collect, None };
  void Find(const std::string& task, const std::string& object, FindEffect effect = FindEffect::Collect);
  bool IsFound(std::string_view task_or_item) const;
  int finds() const;
  bool IsWon() const;
  void Mark(std::string_view task);
  void Release(std::string_view task);
  bool IsReleased(std::string_view task) const;

  // The search's own saved numbers; 0 until they are set.
  int Saved(std::string_view field) const;
  void Save(std::string_view field, int value = 1);
  Condition Done(std::string field) const;

  // For a search with a hint of its own. Without objects it reports that there is nothing to show.
  void ShowHint(const std::vector<std::string>& objects) const;
  // Puts the scene's own panel in the place of the words, for the rest of this visit.
  void ShowOwnPanel() const;
  // Input is locked while the script runs, and free again when `on_end` is called.
  void RunLocked(Script script, Callback on_end = {}) const;

  std::string Name(std::string_view story_object) const { return stem_.Rename(story_object); }
  bool is_replay() const { return stem_.is_replay(); }
  ProgressEntry& entry() const;
  const ProgressEntry& saved_entry() const;  // for reading, which spares the checkpoint that a change is followed by
  TaskStrip& strip() { return *strip_; }

 private:
  struct PanelItem {
    std::string name;
    std::string place;
  };

  bool DropFits(const Obj& item, const Obj& place) const override;
  void OnLeft(Script script) override { Add(Hooks{.close = std::move(script)}); }
  void Assemble();
  void ApplyModes();
  void StartRecord();
  void ShowPanel();
  void RestoreFinds();
  void RunHooks(Script Hooks::*hook);
  void HoldIfWon();

  void BindPiece(const ExtraStep& row);
  bool IsDone(const ExtraStep& row) const;
  void PlayStep(const ExtraStep& row);
  void ApplyStep(const ExtraStep& row);

  SearchSetup setup_;
  Stem stem_;
  std::vector<Task> tasks_;
  std::vector<ExtraStep> steps_;
  std::vector<PanelItem> items_;
  std::vector<Hooks> hooks_;
  std::optional<TaskStrip> strip_;
  bool entered_ = false;  // since the scene was built
};

// How a start module lists a search: kit::SearchOf<Drawer>(kit::Ending::Story).
template <class S>
LocationFactory SearchOf(Ending ending) {
  return [ending](Level& level) -> std::unique_ptr<Location> { return std::make_unique<S>(level, ending); };
}

}  // namespace kit
