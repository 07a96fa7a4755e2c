/*
 * Runs the short searches in zones and item close-ups on top of the records that Searches keeps.
 * MiniHoTaskPanelShow works out how many objects are left, MiniHoTaskFind counts them down, and at
 * zero the search is marked done and reported to Searches. The panel must therefore be shown
 * before finds are counted.
 */
#include "levels/common/small_searches.h"

#include <algorithm>

#include "levels/common/searches.h"
#include "platform/random.h"
#include "shared/interface/interface.h"
#include "shared/messages.h"
#include "shared/progress.h"

namespace common_impl {
namespace {

// A small search keeps its record like a scene of this name.
std::string SceneName(std::string_view host) { return Join("mini_ho_", host); }
// Must equal the flag that Searches builds from SceneName: for "sack" both give
// "win_mini_ho_sack", so the two classes share one entry.
std::string WinFlag(std::string_view host) { return Join("win_mini_ho_", host); }

InterfaceWidget ListOf(std::string_view host_object) {
  return GetObjectPrefix(host_object) == "zz" ? InterfaceWidget::MiniHO : InterfaceWidget::DeployMiniHO;
}

}  // namespace

void SmallSearches::InitMiniHo(std::string_view host) {
  searches().InitHo(SceneName(host));
  progress().Entry(WinFlag(host)).done = false;
}

void SmallSearches::ProcessMiniHoStart(std::string_view host) { searches().ProcessHoStart(SceneName(host)); }

bool SmallSearches::IsMiniHoTaskFound(std::string_view host, std::string_view task) const {
  return searches().IsFound(SceneName(host), task);
}

void SmallSearches::MiniHoTaskPanelShow(std::vector<MiniHoTask> tasks, std::string_view host_object) {
  const std::string host = GetObjectName(host_object);
  const std::vector<FoundEntry>& found = progress().Entry(WinFlag(host)).found;
  countdown_ = 0;
  for (MiniHoTask& task : tasks) {
    // A task of 3 with 1 already found is listed as 2. With another task of 2 untouched,
    // countdown_ becomes 4.
    task.count -= static_cast<int>(std::ranges::count(found, task.name, &FoundEntry::task));
    countdown_ += task.count;
  }
  ui().MiniHoShow(ListOf(host_object), tasks, host);
}

void SmallSearches::MiniHoTaskFind(const std::string& object, const std::string& task, std::string_view host_object) {
  ProgressEntry& entry = progress().Entry(WinFlag(GetObjectName(host_object)));
  entry.found.push_back({.task = task, .object = object});
  if (--countdown_ == 0) {
    entry.done = true;
    // Comes before the list hears of the find: its report of the last one leads to DialogHo_Show,
    // which needs the host object to be noted by then.
    searches().SmallSearchWon(host_object);
  }
  ui().MiniHoCompleteTask(ListOf(host_object), object, task);
}

void SmallSearches::MiniHoHintShow(std::string_view host) {
  std::vector<Obj> left = obj(Join("obj_", host, "_mini_ho_objects")).children();
  std::erase_if(left, [](const Obj& child) { return child.name().find("mini_ho") == std::string::npos; });
  // Also protects the random pick below, whose upper bound would be -1 for an empty list.
  if (left.empty()) {
    platform().bus().Send(Event_HoHint_NoObjects{});
    return;
  }
  const Obj& pick = left[platform().random().Int(0, static_cast<int>(left.size()) - 1)];
  const Vec2 pos = pick.ScreenPos();
  platform().bus().Send(Command_Effect_ShowHoHint{{{.pos_x = pos.x, .pos_y = pos.y, .obj_name = pick.name()}}});
}

}  // namespace common_impl
