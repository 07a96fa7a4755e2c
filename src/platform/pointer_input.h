#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/obj.h"

namespace platform {

class Platform;

// Turns the pointer's moves and presses into calls of the scene objects' handlers. Points are field coordinates.
class PointerInput {
 public:
  explicit PointerInput(Platform& platform);
  ~PointerInput();

  // For the game.
  Vec2 position() const;
  Vec2 zoomed_position() const;  // with the level's pinch zoom undone
  void StartDrag(const Obj& object);
  void StopDrag();  // the drop is reported once the current callback has returned
  Obj dragged() const;
  // On touch screens a tap picks an object up and the next tap drops it, unless the object listens to the drag's steps,
  // as a slider does. It is on at each level start.
  void SetDragOnTap(bool on);
  void DropAtRelease();  // the running drag ends with its press, even if that is a tap
  void SetMultiTouch(bool on);

  // For the back end.
  void Move(Vec2 point);
  void Press();
  void Release();
  void Pinch(Vec2 centre, double factor);  // the zoom is the level layer's own position and scale

  // The object that a press at the point would reach, and a point at which a press reaches the object.
  Obj ObjectAt(Vec2 point) const;
  std::optional<Vec2> ReachablePoint(const Obj& object) const;
  // Whether the pointer lies on the object, or on a part of it that takes input, even where something else covers it
  // and takes the press and the hover, such as a blocker while the input is locked.
  bool IsOver(const Obj& object) const;

  // Once a tick: objects move and lose their input under a pointer that stands still.
  void Update();
  // Forgets hover and drag without calling back, for a level switch.
  void Clear();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform
