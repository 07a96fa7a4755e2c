/*
 * Records finds in the progress entry "win_<scene>" and leads a finished search to its end.
 * HoTaskFind and HoItemFind append to the entry's list, which ProcessHoStart reads on a later
 * visit to clear the scene. Completion runs through won_: SmallSearchWon fills it for a small
 * search, DialogHo_Show fills it for a scene if it is still empty and completes the search after a
 * delay, and DialogHo_Hide empties it and raises the win event. SmallSearchWon must therefore come
 * before DialogHo_Show, or a small search would be completed as a scene.
 */
#include "levels/common/searches.h"

#include <algorithm>
#include <utility>

#include "levels/common/captions.h"
#include "levels/common/items.h"
#include "levels/common/stopwatches.h"
#include "platform/phone_bridge.h"
#include "shared/chapter_loader.h"
#include "shared/event_queue.h"
#include "shared/interface/interface.h"
#include "shared/level.h"
#include "shared/location.h"
#include "shared/locks.h"
#include "shared/navigation.h"
#include "shared/progress.h"
#include "shared/room_switcher.h"
#include "shared/timers.h"
#include "shared/touch.h"

namespace common_impl {
namespace {

constexpr double COMPLETION_DELAY = 1;  // lets the last find's effect play out

std::string WinFlag(std::string_view scene) { return Join("win_", scene); }

}  // namespace

// Leaves `done` as it is; InitMiniHo clears it separately for a small search.
void Searches::InitHo(std::string_view scene) {
  ProgressEntry& entry = progress().Entry(WinFlag(scene));
  entry.start = true;
  entry.unmark.clear();
  entry.found.clear();
}

void Searches::ProcessHoStart(std::string_view scene) {
  for (const FoundEntry& find : progress().Entry(WinFlag(scene)).found) {
    // A find from the panel stores both names, and there the item is what goes: {item "itm_key",
    // object "obj_key"} deletes "itm_key" and keeps the object it was used on.
    obj(find.item.empty() ? find.object : find.item).Delete();
  }
}

// In `unmark`, false means still locked and true means unlocked, while a task without a key was
// never marked. IsMarkedTask only looks for the key, so it stays true after UnmarkTask.
void Searches::SetMarkedTask(std::string_view scene, std::string_view task) {
  progress().Entry(WinFlag(scene)).unmark[std::string(task)] = false;
}

void Searches::UnmarkTask(std::string_view scene, std::string_view task) {
  ProgressEntry& entry = progress().Entry(WinFlag(scene));
  entry.unmark[std::string(task)] = true;
  entry.start = true;
  ui().TaskPanelTaskUnmark(scene, task);
}

bool Searches::IsMarkedTask(std::string_view scene, std::string_view task) const {
  const ProgressEntry* entry = progress().Find(WinFlag(scene));
  return entry && entry->unmark.contains(task);
}

bool Searches::IsUnmarkedTask(std::string_view scene, std::string_view task) const {
  // The first test proves that both the entry and the key exist, so the second may follow the
  // pointer and the iterator.
  return IsMarkedTask(scene, task) && progress().Find(WinFlag(scene))->unmark.find(task)->second;
}

void Searches::HoTaskFind(const std::string& object, const std::string& task, bool no_animation) {
  const std::string scene = GetObjectName(room().shown());
  ProgressEntry& entry = progress().Entry(WinFlag(scene));
  entry.start = true;
  entry.found.push_back({.task = task, .object = object});
  ui().TaskPanelTaskComplete(scene, task, object, no_animation);
  CheckSpeed();
}

void Searches::HoItemFind(const std::string& item) {
  const std::string target = "obj_" + GetObjectName(item);
  // Existence is tested first, so a scene may have just one of the two places. "itm_key" is tried
  // on "obj_key", then on "obj_key_use".
  const auto lies_on = [&](const std::string& place) { return scene().Exists(place) && obj(item).DropsOn(obj(place)); };
  if (!lies_on(target) && !lies_on(target + "_use")) {
    captions().PlayWrongApplySound();
    return;
  }
  ProgressEntry& entry = progress().Entry(WinFlag(GetObjectName(room().shown())));
  entry.start = true;
  entry.found.push_back({.item = item, .object = target});
  ui().ItemPanelItemRemove(item);
  // The drop may have been accepted by the "_use" object alone, so the plain one need not exist.
  if (scene().Exists(target)) obj(target).SetInput(false);
  room().shown_location()->ItemFound(item);
  CheckSpeed();
}

bool Searches::IsFound(std::string_view scene, std::string_view task) const {
  const ProgressEntry* entry = progress().Find(WinFlag(scene));
  return entry && std::ranges::count(entry->found, task, &FoundEntry::task) > 0;
}

void Searches::SmallSearchWon(std::string_view host_object) { won_ = {room().shown(), std::string(host_object)}; }

void Searches::DialogHo_Show() {
  if (!won_) won_ = {room().shown()};
  // The handler takes its own copy of the win, since won_ can change before the delay is over.
  timers().NamedTimer("tmr_dialog_ho").StartTimer(COMPLETION_DELAY, [this, won = *won_] {
    locks().Lock(false);
    if (won.host_object.empty()) {
      CompleteScene(won.location);
    } else {
      CompleteSmallSearch(won);
    }
  });
}

void Searches::DialogHo_Hide() {
  // Reading won_ also empties it, so that the next search does not inherit this win. With nothing
  // noted, the shown room counts as a finished scene.
  const auto [location, host_object] = std::exchange(won_, std::nullopt).value_or(Won{room().shown()});
  if (host_object.empty()) {
    events().CallEventHandler(WinFlag(GetObjectName(location)), location);
    navigation().GotoRoom(chapter().relation(location).exitroom);
    return;
  }
  const std::string host = GetObjectName(host_object);
  if (GetObjectPrefix(host_object) == "zz") {
    events().CallEventHandler("win_mini_ho_" + host, room().shown());
    // The player may have opened another zone meanwhile, so only the search's own zone is closed;
    // the item branch makes the same check.
    if (navigation().GetCurrentSubRoom() == host_object) navigation().CloseSubRoom();
  } else {
    // For "inv_sack" the event is "win_mini_ho_sack", sent with "deploy_inv_sack" as its source.
    events().CallEventHandler("win_mini_ho_" + host, "deploy_" + host_object);
    if (items().ShownItem() == host) items().HideDeployInv();
  }
}

void Searches::CompleteScene(const std::string& location) {
  const std::string scene = GetObjectName(location);
  ui().TaskPanelHide();
  ui().ItemPanelHide();
  if (port().inDevices()) platform().phone().SendUsageEvent(platform::UsageEvent::SearchCompleted, scene);

  Location& search = *level().FindLocation(location);
  search.HoComplete();
  // A video or the location's own function replaces the dialog, and a video that plays keeps the
  // function from being called. With no dialog to close, won_ is cleared here, and neither `done`
  // nor the current room is set by this method.
  if (search.PlayHoVideo() || search.HoCompleteFunction()) {
    won_.reset();
    return;
  }
  ui().DialogHoShow(scene);
  progress().Entry(WinFlag(scene)).done = true;
  progress().slot().common.currentroom = chapter().relation(location).exitroom;
}

void Searches::CompleteSmallSearch(const Won& won) {
  const std::string host = GetObjectName(won.host_object);
  ui().DialogHoShow(host);
  progress().Entry("win_mini_ho_" + host).done = true;
  // A zone belongs to the room noted at the last find, which may no longer be the shown one; an
  // item belongs to the inventory.
  Location* owner =
      GetObjectPrefix(won.host_object) == "zz" ? level().FindLocation(won.location) : chapter().inventory();
  if (owner) owner->MiniHoComplete();
}

void Searches::CheckSpeed() {
  // Under progress type Scr finds are not timed, so they earn no quick-find achievement.
  if (chapter().current() != ProgressType::Scr) stopwatches().PassingHoCheck();
}

}  // namespace common_impl
