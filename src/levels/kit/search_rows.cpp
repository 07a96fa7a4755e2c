// What the player does in a search: finds, extra steps and panel items, and the record that they leave.
#include <algorithm>
#include <memory>

#include "levels/common/captions.h"
#include "levels/common/searches.h"
#include "levels/kit/search.h"
#include "shared/core.h"
#include "shared/interface/interface.h"
#include "shared/messages.h"
#include "shared/modes.h"
#include "shared/progress.h"

namespace kit {
namespace {

using platform::Cursor;

constexpr double CARRIED_DEPTH = 20;
constexpr double UNMOVED = 0.01;  // of a piece's screen position, for what rounding leaves

}  // namespace

// Tasks.

void Search::Add(Task row) {
  // In the search "drawer", a task "key" without objects gets "spr_drawer_key".
  if (row.objects.empty()) row.objects = {Join("spr_", setup_.name, "_", row.name)};
  // Two objects give two chains of one object each, so the hint can still show the second when the
  // first is gone.
  if (row.hint.empty()) {
    for (const std::string& object : row.objects) row.hint.push_back({object});
  }
  for (const std::string& object : row.objects) {
    // The condition is tested at each press, not here. The name and object are copied because the
    // row moves into tasks_ below.
    BindPress(object, {When(row.needs, {Call([this, task = row.name, object] { Press(task, object); })})});
  }
  tasks_.push_back(std::move(row));
}

void Search::AddTasks(const std::vector<std::string>& names) {
  for (const std::string& task : names) Add(Task{.name = task});
}

void Search::Press(const std::string& task, const std::string& object) {
  // A task that the strip does not show is found at once. Otherwise its picture collapses first
  // with input locked, and the find follows when the lock is off.
  if (!strip_ || !strip_->Shows(task)) return Find(task, object);
  RunLocked({Await([=, this](Callback done) { strip_->Collapse(task, std::move(done)); })},
            [=, this] { Find(task, object); });
}

void Search::Find(const std::string& task, const std::string& object, FindEffect effect) {
  // The state runs at every find, so for a task of several objects it runs several times and must
  // bear repeating. A task without a row here has no state to run.
  if (const auto row = std::ranges::find(tasks_, task, &Task::name); row != tasks_.end()) Run(row->state);
  searches().HoTaskFind(Name(object), task, effect == FindEffect::None);
  // Has to follow the recording above, because it reads from the record whether the search is won.
  HoldIfWon();
  AfterFind(task);
}

void Search::Mark(std::string_view task) {
  searches().SetMarkedTask(stem_.name(), task);
  ui().TaskPanelTaskMark(stem_.name(), task);
}

void Search::Release(std::string_view task) { searches().UnmarkTask(stem_.name(), task); }

bool Search::IsReleased(std::string_view task) const { return searches().IsUnmarkedTask(stem_.name(), task); }

void Search::ShowHint(const std::vector<std::string>& objects) const {
  if (objects.empty()) return platform().bus().Send(Event_HoHint_NoObjects{});
  Command_Effect_ShowHoHint command;
  for (const std::string& object : objects) command.hint.push_back(HoHintPoint::At(obj(object)));
  platform().bus().Send(command);
}

// Extra steps.

void Search::Add(ExtraStep row) {
  // A place makes it a drag, an object alone a press. With neither, nothing is bound and the step
  // waits for PlayStep to start it after the steps that it follows.
  if (!row.place.empty()) {
    BindPiece(row);
  } else if (!row.object.empty()) {
    // Once the field is saved, further presses do nothing.
    BindPress(row.object, {When(Not(Done(row.field)), {Call([this, row] { PlayStep(row); })})});
  }
  steps_.push_back(std::move(row));
}

void Search::BindPiece(const ExtraStep& row) {
  const Obj piece = obj(row.object).SetDrag(true);
  BindHover(row.object, Cursor::Get);
  // Where the piece lay when it was taken up. The pointer carries it only once the hand has really moved, so a piece
  // that still lies there when it is let go was only pressed: that is no try at putting it anywhere.
  const auto taken_at = std::make_shared<Vec2>();
  // Both handlers share taken_at: this one writes the position and the drop compares with it.
  piece.On(Trigger::DragStart, [this, piece, taken_at, lift = row.lift] {
    *taken_at = piece.ScreenPos();
    piece.SetPosZ(CARRIED_DEPTH);
    Run(lift);
  });
  // The depth is read now, while the piece lies at rest. Read at the drop, it would be the carried
  // depth of 20.
  piece.On(Trigger::Drop, [this, piece, row, taken_at, depth = piece.pos_z()] {
    piece.SetPosZ(depth);
    // A distance of 0.004 counts as a press and runs only the miss script; one of 5 is a real drop
    // and is tested against the place.
    if (platform::Distance(piece.ScreenPos(), *taken_at) < UNMOVED) {
      modes().SetCursor(Cursor::Get);
      return Run(row.miss);  // which also undoes how it looked in the hand
    }
    modes().SetCursor(Cursor::Default);
    if (DropFits(piece, obj(row.place))) {
      // Comes before the action, so that the piece cannot be taken up again once it has been
      // placed.
      piece.SetInput(false);
      return PlayStep(row);
    }
    Run(row.miss);
    captions().WrongApply();
  });
}

bool Search::DropFits(const Obj& item, const Obj& place) const {
  return core().ApplyObj(item, place, common::DropScope::Room);
}

// What follows from other steps has no field to wait for, so a game closed in the middle of it resumes after it.
bool Search::IsDone(const ExtraStep& row) const {
  // A step of its own is done when its field is saved; one that follows others is done as soon as
  // all of their fields are.
  if (row.follows.empty()) return Saved(row.field) != 0;
  return std::ranges::all_of(row.follows, [this](const std::string& field) { return Saved(field) != 0; });
}

// The field is saved only when the action has ended, so a game closed during the action finds the
// step still to do. The row is copied into the callback, which can run long after the caller's
// reference is gone.
void Search::PlayStep(const ExtraStep& row) {
  RunLocked(row.action, [this, row] {
    if (!row.field.empty()) Save(row.field);
    ApplyStep(row);
    Run(row.after);
    for (const ExtraStep& next : steps_) {
      // With follows "a" and "b", the end of "a" alone starts nothing and the end of "b" starts
      // the step. Looking for this row's field first keeps a later step "c" from playing it again.
      if (std::ranges::count(next.follows, row.field) > 0 && IsDone(next)) PlayStep(next);
    }
  });
}

void Search::ApplyStep(const ExtraStep& row) {
  for (const std::string& task : row.releases) {
    // After a load the release may already be on record, and then it is not repeated.
    if (!IsReleased(task)) Release(task);
  }
  Run(row.state);
}

// The callback comes after the unlocking step, so what it starts may lock again.
void Search::RunLocked(Script script, Callback on_end) const { Run({Locked(std::move(script))}, std::move(on_end)); }

// Panel items.

void Search::AddPanelItem(const std::string& item, const std::string& place, Script action) {
  items_.push_back({item, place});
  const Obj dragged = obj(Join("itm_", setup_.name, "_", item));
  dragged.On(Trigger::Drop, [this, dragged, place, action = std::move(action)] {
    if (!DropFits(dragged, obj(place))) return captions().WrongApply();
    searches().HoItemFind(dragged.name());
    RunLocked(action);
  });
}

void Search::ItemFound(const std::string& item) {
  HoldIfWon();
  // Cuts the prefix off, so "itm_drawer_key" reaches AfterFind as "key". The item has to carry
  // this scene's prefix.
  AfterFind(item.substr(Join("itm_", stem_.name(), "_").size()));
  ui().ItemPanelTryToComplete();
}

// The record.

ProgressEntry& Search::entry() const { return progress().Entry(stem_.win_flag()); }

const ProgressEntry& Search::saved_entry() const {
  const ProgressEntry* found = progress().Find(stem_.win_flag());
  return found ? *found : entry();  // which reports the missing record
}

bool Search::IsWon() const { return saved_entry().done; }

int Search::finds() const { return static_cast<int>(saved_entry().found.size()); }

bool Search::IsFound(std::string_view task_or_item) const {
  // Finds are recorded under a task or under an item's full name, so both are compared.
  const std::string item = Join("itm_", stem_.name(), "_", task_or_item);
  return std::ranges::any_of(saved_entry().found,
                             [&](const FoundEntry& find) { return find.task == task_or_item || find.item == item; });
}

int Search::Saved(std::string_view field) const {
  const auto fields = saved_entry().Load<ByName<int>>().value_or(ByName<int>{});
  const auto found = fields.find(field);
  return found == fields.end() ? 0 : found->second;
}

void Search::Save(std::string_view field, int value) {
  // The whole map is read, changed and stored again, which keeps the other fields.
  auto fields = entry().Load<ByName<int>>().value_or(ByName<int>{});
  fields[std::string(field)] = value;
  entry().Store(fields);
}

Condition Search::Done(std::string field) const {
  // Reads the field whenever the condition is tested, so it can be built before there is any saved
  // progress.
  return [this, field = std::move(field)] { return Saved(field) != 0; };
}

}  // namespace kit
