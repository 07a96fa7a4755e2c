/*
 * Keeps a scene's running motions and steps them on each Advance. The list here owns them, while a
 * node holds bare pointers to its own, and a motion is over once its node pointer is null.
 * Retiring only unhooks it, so the list can still be walked; the sweep at the start of a later
 * tick frees it.
 */
#include "platform/scene/motion.h"

#include <algorithm>
#include <utility>

#include "platform/scene/scene_core.h"

namespace platform {
namespace {

void Retire(Motion& motion) {
  // Leave comes first, while the motion can still reach its node.
  motion.Leave();
  std::erase(motion.node->motions, &motion);
  SceneOf(*motion.node).motions().NoteOver();
  motion.node = nullptr;
}

bool IsLive(const Node& node) {
  for (const Node* step = &node; step; step = step->parent) {
    if (!step->active) return false;
  }
  return true;
}

bool Runs(const Motion& motion) { return motion.node && !motion.paused && IsLive(*motion.node); }

}  // namespace

Motion& Motions::Start(Node& node, std::unique_ptr<Motion> motion) {
  Stop(node, motion->drives);
  motion->node = &node;
  node.motions.push_back(motion.get());
  return *running_.emplace_back(std::move(motion));
}

void Motions::Stop(Node& node, Drives drives) {
  // Clearing the bits keeps Find from returning the same motion again, so the loop ends. A motion
  // that drives PosX and PosY lives on for PosY when only PosX is stopped.
  while (Motion* motion = Find(node, drives)) {
    motion->drives &= ~drives;
    if (!motion->drives) Retire(*motion);
  }
}

void Motions::StopAll(Node& node) {
  while (!node.motions.empty()) Retire(*node.motions.back());
}

Motion* Motions::Find(const Node& node, Drives drives) {
  const auto found = std::ranges::find_if(node.motions, [drives](Motion* motion) { return motion->drives & drives; });
  return found == node.motions.end() ? nullptr : *found;
}

void Motions::Advance(double seconds, SceneCore& scene) {
  Sweep();
  // Shared ownership keeps an ended motion valid even if a callback leads to a sweep.
  std::vector<std::shared_ptr<Motion>> ended;
  for (const auto& motion : running_) {
    if (motion->held_still_at == activations_ || !motion->node || motion->paused) continue;
    // Both counts start at 1 and a motion's marks at 0, so a new motion looks up the tree on its
    // first tick.
    if (motion->live_at != deactivations_) {
      if (!IsLive(*motion->node)) {
        motion->held_still_at = activations_;
        continue;
      }
      motion->live_at = deactivations_;
    }
    if (motion->Step(seconds)) {
      motion->ended = true;
      ended.push_back(motion);
    }
  }
  scene.RunDeferred();
  // An ended motion stays on its node until its turn, so an earlier callback can still replace, stop or delete it.
  for (const auto& motion : ended) {
    if (!motion->node) continue;
    Retire(*motion);
    if (motion->on_end) scene.Call(motion->on_end);
  }
}

bool Motions::CallsBackWithin(double seconds) const {
  return std::ranges::any_of(running_, [seconds](const auto& motion) {
    const auto left = Runs(*motion) ? motion->TimeToCallback() : std::nullopt;
    return left && *left <= seconds;
  });
}

void Motions::Sweep() {
  if (!std::exchange(some_over_, false)) return;
  std::erase_if(running_, [](const auto& motion) { return !motion->node; });
}

}  // namespace platform
