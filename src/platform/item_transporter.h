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

  // These two leave the object in layer() at the target's place, for the end callback to delete.
  // A first item brings the target back from scale 0 as it arrives.
  void FlySceneToInventory(const Obj& object, const Obj& target, bool first_item, Callback on_end);
  void FlySceneToTaskPanel(const Obj& object, const Obj& target, Callback on_end);
  // Calls back on reaching the pointer, and then keeps the object there until it is stopped.
  void FlyInventoryToCursor(const Obj& object, const Obj& slot, Callback on_end);
  // Lands attached to the target, at its origin; if the target has been deleted, the object is deleted too.
  void FlyCursorToInventory(const Obj& object, const Obj& target, double end_scale, Callback on_end);
  // Ends a flight to the cursor, leaving the object at the pointer. Other flights always arrive.
  void Stop(const Obj& object);
  void SetPaused(bool paused);

  // The group in which objects fly. It lies above the interface layer, in field coordinates, and takes no input.
  Obj layer() const;
  // True while a flight has yet to arrive.
  bool IsFlying() const;

  void Advance(double seconds);
  void Clear();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform
