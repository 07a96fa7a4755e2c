#pragma once

#include <string>
#include <vector>

#include "levels/common/module.h"
#include "levels/levelscr/replays.h"
#include "shared/location.h"

namespace levelscr {

// There are no items and no hints here, but the shared logic brings their widgets back now and then.
void HideStoryWidgets(Interface& ui);

// The hub: a carousel of minigames and one of searches. kit/replay.h has the way back from a replay.
class MysteryRoom final : public WithLogic<Location> {
 public:
  explicit MysteryRoom(Level& level);

  void Init() override;
  void PreOpen() override;
  void Open() override;
  void PreClose() override;
  void ExitRoom() override;
  void ResetAtOpening(const std::string& replay) override;

 private:
  struct Carousel {
    std::string key;  // "mg" or "ho"
    std::vector<Replay> replays;
    int current = 1;  // from 1

    int size() const { return static_cast<int>(replays.size()); }
  };

  void BindButton(std::string_view name, Callback press);
  void LoadCurrent();
  void SetCurrentState(int index);
  void PaintCardsAhead(bool all);
  void Turn(int step);
  void SwitchTo(Carousel& carousel);
  void ApplyPerformanceMode();
  Obj Group(const Carousel& carousel) const;
  Obj Card(const Carousel& carousel, int index) const;

  Carousel minigames_{"mg", MinigameReplays()};
  Carousel searches_{"ho", SearchReplays()};
  Carousel* shown_ = &minigames_;
  std::string reset_name_;  // the replay that has just ended
};

}  // namespace levelscr
