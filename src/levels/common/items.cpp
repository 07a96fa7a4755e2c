/*
 * Runs the uses of dropped inventory items and the close-ups of compound ones. Uses, rules and
 * sounds are registered first and then looked up by item. ShowDeployInv opens a close-up, and both
 * ways of closing go through PutCloseUpAway, but only HideDeployInv then grants rewards.
 */
#include "levels/common/items.h"

#include <algorithm>
#include <utility>

#include "levels/common/puzzles.h"
#include "levels/common/stopwatches.h"
#include "shared/audio.h"
#include "shared/event_queue.h"
#include "shared/hint_markers.h"
#include "shared/interface/interface.h"
#include "shared/navigation.h"
#include "shared/progress.h"

namespace common_impl {
namespace {

constexpr std::string_view CLOSE_UP_PREFIX = "deploy_inv_";
constexpr double SOUND_FADE = 0.2;

}  // namespace

void Items::AddUse(std::string_view item, Use use) { uses_[std::string(item)].push_back(std::move(use)); }

std::vector<Items::Use> Items::uses(std::string_view item) const {
  const auto found = uses_.find(item);
  return found == uses_.end() ? std::vector<Use>{} : found->second;
}

bool Items::UseItem(std::string_view item) {
  // Works on a copy of the list, so a use may add further uses while it runs. The first that
  // returns true stops the search.
  return std::ranges::any_of(uses(item), [](const Use& use) { return use(); });
}

void Items::AddDeployRule(DeployRule rule) { deploy_inventory_.push_back(std::move(rule)); }

void Items::AddDeploySound(DeploySound sound) { deploy_sound_.push_back(std::move(sound)); }

void Items::ShowDeployInv(std::string_view item) {
  if (!ShownItem().empty()) {
    HideDeployInv();
    return;
  }
  ui().TutorialHide();
  hint_markers().DeleteHintFx();
  events().CallRoomEventHandlers(item);
  ui().DeployInvShow(item);
  navigation().CloseSubRoomAll();
  ui().DialogHintHide();
  if (const auto found = on_deploy_.find(item); found != on_deploy_.end()) found->second();
  for (const DeploySound& row : deploy_sound_) {
    // The rows hold bare names, so "inv_lamp" is compared as "lamp".
    if (row.item == GetObjectName(item) && progress().IsEventDone(row.flag)) {
      audio().PlayAudio(AudioCategory::Sfx, "common/audio/" + row.sound, true);
    }
  }
}

void Items::HideDeployInv() {
  // Taken before the close-up is put away, because the rules are matched by this name.
  const std::string item = ShownItem();
  PutCloseUpAway();
  for (const DeployRule& rule : deploy_inventory_) {
    if (rule.item == item) GrantRewards(rule);
  }
}

void Items::PutCloseUpAway() {
  const std::string item = ShownItem();
  if (item.empty()) return;
  ui().DeployInvHide();
  // The mere presence of the entry, done or not, tells that the close-up holds a puzzle.
  if (progress().Find("win_" + item)) {
    puzzles().MiniGameHide(item);
    stopwatches().PassingMgStop(item);
  }
  if (progress().Find("win_mini_ho_" + item)) ui().MiniHoHide(InterfaceWidget::DeployMiniHO);
  for (const DeploySound& row : deploy_sound_) {
    if (row.item == item && progress().IsEventDone(row.flag)) {
      audio().StopAudio(AudioCategory::Sfx, "common/audio/" + row.sound, SOUND_FADE);
    }
  }
}

std::string Items::ShownItem() const {
  const std::string close_up = ui().GetCurrentInv();
  // "deploy_inv_lamp" gives "lamp". The name must begin with the prefix: substr throws if it is
  // shorter than those 11 characters.
  return close_up.empty() ? "" : close_up.substr(CLOSE_UP_PREFIX.size());
}

void Items::GrantRewards(const DeployRule& rule) {
  // An empty list of needs counts as fulfilled.
  if (!std::ranges::all_of(rule.needs, [this](const std::string& flag) { return progress().IsEventDone(flag); }))
    return;
  bool first = true;
  for (const DeployRule::Reward& reward : rule.rewards) {
    if (!reward.grant || progress().IsEventDone(reward.flag)) continue;
    reward.grant();
    // One sound serves the whole batch: with three rewards of which one is already done, two are
    // granted and the sound follows the first of them.
    if (std::exchange(first, false)) audio().PlaySfx("common/audio/aud_get_inv_sfx");
  }
}

}  // namespace common_impl
