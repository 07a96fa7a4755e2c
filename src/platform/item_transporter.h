#pragma once

#include <memory>

#include "platform/obj.h"

namespace platform {

class Platform;

// Flies objects between the scene, the panels and the pointer, above every window. A flight arrives and calls back even
// when its object or target is deleted on the way; a stopped or replaced flight does not.
class ItemTransporter {
 public:
  explicit ItemTransporter(Platform& platform);
  ~ItemTransporter();

  // A first item brings the target back from scale 0 as it arrives.
  void FlySceneToInventory(const Obj& object, const Obj& target, bool first_item, Callback on_end);
  void FlySceneToTaskPanel(const Obj& object, const Obj& target, Callback on_end);
  // Calls back on reaching the pointer, and then keeps the object there until it is stopped.
  void FlyInventoryToCursor(const Obj& object, const Obj& slot, Callback on_end);
  // Lands attached to the target, at its origin.
  void FlyCursorToInventory(const Obj& object, const Obj& target, double end_scale, Callback on_end);
  void Stop(const Obj& object);
  void SetPaused(bool paused);

  void Advance(double seconds);
  void Clear();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform
