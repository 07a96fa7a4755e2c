#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/node.h"

namespace platform {

class SceneCore;

// Ticks such as 1/60 s do not add up exactly; an end this near has been reached.
inline constexpr double TIME_SLACK = 1e-7;

// What a motion drives, a bit each. A node has at most one motion for a bit.
using Drives = uint32_t;
constexpr Drives DrivesOf(Prop prop) { return Drives{1} << static_cast<int>(prop); }
inline constexpr Drives DRIVES_CLIP = DrivesOf(Prop::Frame) << 1;
inline constexpr Drives DRIVES_TIMER = DrivesOf(Prop::Frame) << 2;
inline constexpr Drives DRIVES_PARTICLES = DrivesOf(Prop::Frame) << 3;

// Something that runs on a node as time passes: a track, a clip, a timer, a particle system.
class Motion {
 public:
  Motion(Drives drives, Callback on_end) : drives(drives), on_end(std::move(on_end)) {}
  virtual ~Motion() = default;

  // Writes the node's new values and tells whether the end has been reached. It must not call the game.
  virtual bool Step(double seconds) = 0;
  // Empty when it never ends, or when nobody waits for its end.
  virtual std::optional<double> TimeToCallback() const { return std::nullopt; }
  // It is about to leave its node, for whatever reason.
  virtual void Leave() {}

  Node* node = nullptr;  // null once it is over
  Drives drives;
  Callback on_end;
  bool paused = false;
  bool ended = false;  // in this tick, and its callback has yet to run
  // What the last look up the tree found: an inactive object that holds it still, as of that count of activations,
  // or none, as of that count of deactivations.
  uint64_t held_still_at = 0;
  uint64_t live_at = 0;
};

// The running motions in start order, so that a tick never visits an object that stands still.
class Motions {
 public:
  // Takes what it drives away from the node's other motions.
  Motion& Start(Node& node, std::unique_ptr<Motion> motion);
  // A motion that is left with nothing to drive is over, and does not call back.
  static void Stop(Node& node, Drives drives);
  static void StopAll(Node& node);
  static Motion* Find(const Node& node, Drives drives);

  // First steps every motion, then runs the callbacks of those that ended.
  void Advance(double seconds, SceneCore& scene);
  bool CallsBackWithin(double seconds) const;
  // Frees the motions that are over.
  void Sweep();
  void NoteOver() { some_over_ = true; }
  // Whether the motions below an object may run changes only when it is made active or inactive, or moves in the
  // tree. Until then a tick takes the last answer, and passes at a glance over the many motions in rooms that are out
  // of play.
  void NoteActivation() { ++activations_; }
  void NoteDeactivation() { ++deactivations_; }

 private:
  std::vector<std::shared_ptr<Motion>> running_;
  bool some_over_ = false;  // since the last sweep, which has nothing to do until one is
  uint64_t activations_ = 1;
  uint64_t deactivations_ = 1;
};

// Each kind of motion that an object can start out with.
void LoopClip(Node& node);
bool IsClipLooping(const Node& node);
void ResumeTimer(Node& node);
void EmitParticles(Node& node, const Obj& emission_shape);
void StopEmitting(Node& node);
bool IsEmitting(const Node& node);

}  // namespace platform
