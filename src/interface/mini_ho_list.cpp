#include "interface/mini_ho_list.h"

#include <algorithm>

#include "levels/common/audio.h"
#include "platform/random.h"
#include "platform/string_table.h"
#include "shared/interface/interface.h"
#include "shared/messages.h"

namespace {

constexpr size_t LINE_COUNT = 6;
constexpr double FADE_TIME = 0.3;
constexpr double COLLECT_TIME = 1.0;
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
  if (!panel.Exists() || !panel.visible()) return;
  ui().Lock(true, FADE_TIME);
  const Callback hidden = [panel] { panel.SetShown(false); };
  Piece("").FadeTo(0, FADE_TIME, hidden, Ease::In);
}

void MiniHoList::CompleteTask(const Obj& object, std::string_view task) {
  const auto found = std::ranges::find(tasks_, task, &MiniHoTask::name);
  if (found == tasks_.end()) return;
  found->count = std::max(found->count - 1, 0);
  if (in_zone_ && IsAllFound()) ui().Lock(true, LAST_FIND_LOCK_TIME);
  CompleteTaskAnim(object);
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

void MiniHoList::CompleteTaskAnim(const Obj& object) {
  audio().PlaySfx(Join("common/audio/aud_hoclk", platform().random().Int(1, 3), "_sfx"));
  audio().PlaySfx("common/audio/aud_hide_sfx");

  const Obj top = ui().top();
  object.SetPos(object.PosIn(top)).AttachTo(top).SetInput(false);
  const Obj sparkles = scene().Create(Kind::Particles, Join("pfx_", name(), "_collect_", object.name()), top);
  sparkles.SetRes("assets/interface/resources/fx/ho/effects_ho").SetPos(object.drawoff()).SetPosZ(10).SetInput(false);
  sparkles.SetBlend(platform::Blend::Add).StartParticles(object);

  ++finds_fading_;
  const std::vector<platform::Key> fade{{0, 1}, {COLLECT_TIME / 2, 1}, {COLLECT_TIME, 0}};
  object.Animate(Prop::Alp, fade);
  // The sparkles keep the time: a zone that is opened again meanwhile deletes the objects that have been found.
  sparkles.Animate(Prop::Alp, fade, [this, object, sparkles] {
    object.Delete();
    sparkles.Delete();
    EndFind();
  });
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
