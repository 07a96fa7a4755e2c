#include "interface/mini_ho_list.h"

#include <algorithm>

#include "platform/string_table.h"
#include "shared/interface/interface.h"
#include "shared/messages.h"

namespace {

constexpr size_t LINE_COUNT = 6;
constexpr double FADE_TIME = 0.3;
constexpr double LAST_FIND_LOCK_TIME = 2;  // until the completion dialog comes up
constexpr double LOWEST_Y = 240;           // in a zone; any lower would be under the inventory bar
constexpr Color COMPLETED_COLOR{0.02745, 0.09019, 0.10588};

}  // namespace

void MiniHoList::Init() { root().AttachTo(obj(in_zone_ ? "int_frame_subroom_impl" : "obj_int_deploy_inv")); }

void MiniHoList::Show(std::vector<MiniHoTask> tasks, std::string_view host) {
  host_ = host;
  tasks_ = std::move(tasks);
  DrawLines();
  if (in_zone_) HangInZone();
  Piece("obj_").SetShown(true);
  ui().Lock(true, FADE_TIME);
  started_ = true;
  Piece("").SetShown(true).SetAlp(0).FadeTo(1, FADE_TIME, {}, Ease::Out);
}

void MiniHoList::Hide() {
  started_ = false;  // not at the end of the fade, which a closing zone may cut off
  const Obj panel = Piece("obj_");
  if (!panel.Exists() || !panel.active()) return;
  ui().Lock(true, FADE_TIME);
  const Callback hidden = [panel] { panel.SetShown(false); };
  Piece("").FadeTo(0, FADE_TIME, hidden, Ease::In);
}

void MiniHoList::CompleteTask(const Obj& object, std::string_view task) {
  const auto found = std::ranges::find(tasks_, task, &MiniHoTask::name);
  if (found == tasks_.end()) return;
  found->count = std::max(found->count - 1, 0);
  if (in_zone_ && IsAllFound()) ui().Lock(true, LAST_FIND_LOCK_TIME);
  ++finds_fading_;
  collect_effect.Play(object, [this, object] {
    object.Delete();
    EndFind();
  });
}

void MiniHoList::HideTextPanel(std::string_view ho_name) {
  const Obj panel = Piece("obj_").SetVisible(false);
  if (!in_zone_) OwnPanel(ho_name).AttachTo(panel.parent());
}

void MiniHoList::ShowTextPanel(std::string_view ho_name) {
  Piece("obj_").SetVisible(true);
  if (!in_zone_) OwnPanel(ho_name).Detach();
}

// A zone shows the copy of the list that came with its frame.
Obj MiniHoList::Piece(std::string_view prefix, std::string_view suffix) const {
  return obj(Join(prefix, name(), suffix, in_zone_ ? "_zz_" + host_ : ""));
}

void MiniHoList::HangInZone() {
  Piece("obj_").SetPosY(std::min(obj("pnt_int_frame_subroom_bot_zz_" + host_).pos().y, LOWEST_Y));

  // The frame is deleted when the zone closes, so the zone's own picture must not move into it.
  const Obj picture = obj(Join("obj_", host_, "_mini_ho_taskpanel"));
  const Obj holder = Piece("obj_", "_taskpanel");
  if (picture.Exists() && holder.children().empty()) picture.Clone("_shown", holder).SetShown(true);
}

void MiniHoList::DrawLines() {
  for (size_t i = 0; i < LINE_COUNT; ++i) {
    const Obj line = Piece("txt_", Join("_task_", i + 1)).SetVisible(i < tasks_.size());
    if (i >= tasks_.size()) continue;
    const auto& [task, count] = tasks_[i];
    line.SetText(Join("str_", name(), count > 1 ? "_pattern_multiple" : "_pattern"))
        .SetParam(0, platform().strings().Get(Join("tsk_", host_, "_", task)))
        .SetParam(1, std::to_string(count))
        .SetFontColor(count > 0 ? Color{} : COMPLETED_COLOR);
  }
}

void MiniHoList::EndFind() {
  DrawLines();
  if (--finds_fading_ > 0 || !IsAllFound()) return;
  if (in_zone_) started_ = false;
  platform().bus().Send(Event_DialogHo_Show{});
}

bool MiniHoList::IsAllFound() const {
  return std::ranges::all_of(tasks_, [](const MiniHoTask& task) { return task.count <= 0; });
}
