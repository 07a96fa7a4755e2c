#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "levels/common/module.h"

namespace common_impl {

// What the player is given on closing a close-up in which everything needed has been done.
struct DeployRule {
  struct Reward {
    std::string flag;
    Callback grant;  // runs only while the flag is not done
  };

  std::string item;  // without "inv_"
  std::vector<std::string> needs;
  std::vector<Reward> rewards;
};

// A sound that loops in a close-up once the flag is done.
struct DeploySound {
  std::string item;  // without "inv_"
  std::string flag;
  std::string sound;  // under "common/audio/"
};

// Using inventory items, and opening the close-ups of compound ones.
class Items : public Module {
 public:
  using Module::Module;
  // Tests the drop itself, and answers whether it has dealt with it.
  using Use = std::function<bool()>;

  // `item` is the inventory object, "inv_key".
  void AddUse(std::string_view item, Use use);
  std::vector<Use> uses(std::string_view item) const;
  // The item has been dropped: tries its uses in the order in which they were added, until one deals with it.
  bool UseItem(std::string_view item);

  void AddDeployRule(DeployRule rule);
  void AddDeploySound(DeploySound sound);
  // Called whenever the close-up of "inv_..." starts to open.
  void OnDeploy(std::string item, Callback call) { on_deploy_[std::move(item)] = std::move(call); }

  // Opens the close-up of "inv_...". While one is shown, it only closes that one.
  void ShowDeployInv(std::string_view item);
  // Closes the shown close-up, if any, and grants its rewards.
  void HideDeployInv();
  // The same without the rewards.
  void PutCloseUpAway();

  // The item of the close-up that is fully shown, without "inv_"; empty when there is none.
  std::string ShownItem() const;

 private:
  void GrantRewards(const DeployRule& rule);

  std::map<std::string, std::vector<Use>, std::less<>> uses_;
  std::map<std::string, Callback, std::less<>> on_deploy_;
  std::vector<DeployRule> deploy_inventory_;
  std::vector<DeploySound> deploy_sound_;
};

}  // namespace common_impl
