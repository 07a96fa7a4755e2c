#pragma once

#include <deque>
#include <string>
#include <vector>

#include "levels/kit/place.h"
#include "levels/kit/scene_steps.h"
#include "levels/kit/story_steps.h"

namespace kit {

struct CloseUpSetup {
  std::string item;  // the icon in the bar, "inv_lighter"
  std::string name;  // the close-up is "deploy_inv_<name>"; the item's own name, unless given
  // Closing the close-up with these done hands over whatever is still to be taken. With none, it never does.
  std::vector<std::string> pays_after;
};

// The close-up of a compound item, opened by a press on its icon. Its takes are its results: when the last is taken,
// the item leaves the bar and the close-up closes.
class CloseUp final : public Place {
 public:
  CloseUp(Stage& inventory, CloseUpSetup setup);

  using Place::Add;
  void Add(Take row) override;

  const std::string& item() const { return setup_.item; }
  void Open() const;
  void PublishRewards() const;

 private:
  bool DropFits(const Obj& item, const Obj& place) const override;

  CloseUpSetup setup_;
  std::vector<std::string> results_;
};

// The frame of a chapter's inventory module. Its scene file holds the icons under "<name>_hub" and the close-ups under
// "<name>_deploy".
class CompoundItems : public Stage {
 public:
  using Stage::Stage;

  void Init() final;
  CloseUp& AddCloseUp(CloseUpSetup setup) { return close_ups_.emplace_back(*this, std::move(setup)); }

 protected:
  virtual void Build() = 0;

 private:
  std::deque<CloseUp> close_ups_;
};

}  // namespace kit
