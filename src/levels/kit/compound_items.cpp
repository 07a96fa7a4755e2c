/*
 * Builds the close-ups of compound items on top of the general place and its rows. A press on the
 * icon opens the close-up, and each take added to it is also kept as a result. Once all results
 * hold, the last take's scripts remove the icon and hide the close-up. Init fixes the order: the
 * derived class adds its rows first, and only then are the reward rules made from the collected
 * results.
 */
#include "levels/kit/compound_items.h"

#include <algorithm>

#include "levels/common/items.h"
#include "shared/event_queue.h"
#include "shared/interface/interface.h"
#include "shared/modes.h"
#include "shared/touch.h"

namespace kit {
namespace {

std::string CloseUpName(const CloseUpSetup& setup) {
  return setup.name.empty() ? GetObjectName(setup.item) : setup.name;
}

// With the name "box" the hint leads to "deploy_inv_box", while Open asks for "inv_box".
common_impl::HintRecord WayInto(const CloseUpSetup& setup) {
  return {
      .room = std::string(common_impl::IN_CLOSE_UP), .zz = "deploy_inv_" + CloseUpName(setup), .zz_gate = setup.item};
}

}  // namespace

// A close-up's objects are there for the whole chapter, so none of its handlers has to wait.
CloseUp::CloseUp(Stage& inventory, CloseUpSetup setup)
    : Place(inventory, WayInto(setup), std::string(common::INSTANT), std::string(common::INSTANT)),
      setup_(std::move(setup)) {
  // Reads the item through setup_, since the parameter has been moved from by now. The handler
  // keeps `this`, which stays valid because the deque does not move its elements when it grows.
  inventory.obj(item()).OnPress([this] { Open(); });
}

void CloseUp::Open() const { stage().items().ShowDeployInv("inv_" + CloseUpName(setup_)); }

void CloseUp::Add(Take row) {
  results_.push_back(row.flag);
  // Looks at results_ when it is tested, so takes added later count too. With two results, the
  // first take leaves one flag open and nothing happens; the second removes the item.
  const Condition emptied = [this] {
    return std::ranges::all_of(results_, [this](const std::string& flag) { return stage().Holds(flag); });
  };
  row.in_bar.push_back(When(emptied, {RemoveItem(item())}));
  row.after.push_back(When(emptied, {Call([this] { stage().items().HideDeployInv(); })}));
  Place::Add(std::move(row));
}

void CloseUp::PublishRewards() const {
  if (setup_.pays_after.empty()) return;
  common_impl::DeployRule rule{.item = CloseUpName(setup_), .needs = setup_.pays_after};
  for (const std::string& flag : results_) {
    // Goes through the take's own deed, which does nothing if the flag is already done or its
    // needs are not met.
    rule.rewards.push_back({flag, [this, flag] { stage().Run({stage().Perform(flag)}); }});
  }
  stage().items().AddDeployRule(std::move(rule));
}

bool CloseUp::DropFits(const Obj& item, const Obj& place) const {
  return stage().ui().GetCurrentInv() == way().zz && item.Overlaps(place);
}

void CompoundItems::Init() {
  const std::string close_ups = name() + "_deploy";
  events().AddSubscriber("update_game_mode_" + close_ups, [this, close_ups] {
    modes().TurnChildGfx(close_ups, modes().Allows(common_impl::Help::ItemSparkles));
  });
  Build();
  for (const CloseUp& close_up : close_ups_) close_up.PublishRewards();
  port().InventoryPopupInit(name() + "_hub");
  port().VideoResizeInRoom(name());
}

}  // namespace kit
