#pragma once

#include "levels/common/module.h"

// What happens to an object that is found in a search, large or small: it rises above the widgets and fades in sparks.
class CollectEffect final : public Module {
 public:
  static constexpr double TIME = 1.0;

  explicit CollectEffect(Level& level);

  // Calls back even when the object is gone, or goes on the way. Deleting it is left to the caller.
  void Play(const Obj& object, Callback on_end);

  bool sound_clk_play = true;
  bool sound_play = true;

 private:
  Obj Dissolve(const Obj& object);
};
