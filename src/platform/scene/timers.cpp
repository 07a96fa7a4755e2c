#include <algorithm>
#include <cmath>

#include "platform/scene/scene_core.h"

namespace platform {
namespace {

// The time and the end handler are the node's, so they outlast a stop and can be changed while it runs.
class Timer : public Motion {
 public:
  explicit Timer(const Node& owner)
      : Motion(DRIVES_TIMER,
               [&scene = SceneOf(owner), timer = HandleOf(&owner)] { scene.Fire(timer, Trigger::TimerEnd); }) {}

  bool Step(double seconds) override {
    node->time += node->counts_up ? seconds : -seconds;
    if (node->counts_up || node->time >= TIME_SLACK) return false;
    node->time = 0;
    return true;
  }

  std::optional<double> TimeToCallback() const override {
    if (node->counts_up || !HandleOf(node).handler(Trigger::TimerEnd)) return std::nullopt;
    return node->time;
  }
};

void Restart(Node& node) { SceneOf(node).motions().Start(node, std::make_unique<Timer>(node)); }

void Arm(Node* node, double seconds, bool counts_up) {
  if (!node) return;
  node->time = std::max(seconds, 0.0);
  node->counts_up = counts_up;
  Restart(*node);
}

}  // namespace

void ResumeTimer(Node& node) {
  if (!Motions::Find(node, DRIVES_TIMER)) Restart(node);
}

double Obj::time() const {
  // Rounded, so that sixty ticks of 1/60 s read as one second to a caller that cuts the fraction off.
  constexpr double STEPS_A_SECOND = 1e6;
  return std::round(Read().time * STEPS_A_SECOND) / STEPS_A_SECOND;
}

const Obj& Obj::StartTimer(double seconds, Callback on_end) const {
  Arm(Resolve(), seconds, false);
  return On(Trigger::TimerEnd, std::move(on_end));
}

const Obj& Obj::StartStopwatch(double from_seconds) const {
  Arm(Resolve(), from_seconds, true);
  return *this;
}

const Obj& Obj::SetTime(double seconds) const {
  Node* node = Resolve();
  if (!node) return *this;
  node->time = std::max(seconds, 0.0);
  // A timer that ran out earlier in this very tick has been given more time.
  if (const Motion* timer = Motions::Find(*node, DRIVES_TIMER); timer && timer->ended) Restart(*node);
  return *this;
}

}  // namespace platform
