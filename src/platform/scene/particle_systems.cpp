/*
 * Emits specks from a node and ages them as a motion of that node. Starting puts a system into the
 * scene's motions, and each step first ages the specks, then adds those that are due. Stopping
 * only ends the supply: the motion runs on until the last speck has died. The specks live on the
 * node, so a system that replaces another takes over those still in the air.
 */
#include <cmath>

#include "platform/random.h"
#include "platform/scene/hit_test.h"
#include "platform/scene/scene_core.h"

namespace platform {
namespace {

constexpr double FAN = PI / 3;         // to either side of straight up
constexpr double FADE_IN_SHARE = 0.2;  // of a speck's life

// Specks are only for show: they have a generator of their own, and rest while nobody can see them.
class ParticleSystem : public Motion {
 public:
  ParticleSystem(Obj shape, uint64_t seed) : Motion(DRIVES_PARTICLES, {}), shape_(std::move(shape)), random_(seed) {}

  bool emitting = true;

  bool Step(double seconds) override {
    if (IsOnShow(*node)) {
      Age(seconds);
      if (emitting) due_ += seconds * node->emitter.rate;
      // Fractions carry over between ticks: at a rate of 30 and ticks of 1/60 s, half a speck
      // falls due each time, so every second tick emits one.
      for (; due_ >= 1; --due_) Emit();
    } else {
      // This also lets a stopped system end at once when its node is out of sight.
      node->particles.clear();
    }
    return !emitting && node->particles.empty();
  }

 private:
  void Age(double seconds) {
    for (Particle& speck : node->particles) {
      speck.age += seconds;
      speck.pos = speck.pos + speck.velocity * seconds;
      const double share = speck.age / node->emitter.life;
      // With a life of 2 s, a speck reaches half strength at 0.2 s and is back to half at 1.2 s.
      speck.alp = share < FADE_IN_SHARE ? share / FADE_IN_SHARE : (1 - share) / (1 - FADE_IN_SHARE);
    }
    std::erase_if(node->particles, [this](const Particle& speck) { return speck.age >= node->emitter.life; });
  }

  void Emit() {
    const double heading = random_.Real(-FAN, FAN);
    const double speed = node->emitter.speed * random_.Real(0.5, 1.5);
    node->particles.push_back({.pos = Birthplace(),
                               .scale = random_.Real(0.5, 1),
                               .alp = 0,
                               .velocity = Vec2{std::sin(heading), -std::cos(heading)} * speed});
  }

  Vec2 Birthplace() {
    // A shape that is gone is no fault here; the node's own spread takes its place.
    const Node* shape = shape_.node();
    const std::optional<Rect> area = shape ? shape->Shape() : std::nullopt;
    if (!area) return PointIn(Rect::Around({}, node->emitter.spread));
    return HandleOf(node).ToLocal(shape->ScreenTransform().Apply(PointIn(*area)));
  }

  Vec2 PointIn(Rect area) { return {area.x + random_.Real(0, area.w), area.y + random_.Real(0, area.h)}; }

  Obj shape_;
  Random random_;
  double due_ = 0;
};

ParticleSystem* SystemOf(const Node& node) {
  // The cast holds only as long as nothing but a ParticleSystem drives this bit.
  return static_cast<ParticleSystem*>(Motions::Find(node, DRIVES_PARTICLES));
}

}  // namespace

void EmitParticles(Node& node, const Obj& emission_shape) {
  SceneOf(node).motions().Start(node, std::make_unique<ParticleSystem>(emission_shape, node.index));
}

void StopEmitting(Node& node) {
  if (ParticleSystem* system = SystemOf(node)) system->emitting = false;
}

bool IsEmitting(const Node& node) {
  const ParticleSystem* system = SystemOf(node);
  return system && system->emitting;
}

const Obj& Obj::StartParticles(const Obj& emission_shape) const {
  // Reports a shape that has never existed, since Birthplace looks it up silently.
  emission_shape.Resolve();
  if (Node* node = Resolve()) EmitParticles(*node, emission_shape);
  return *this;
}

}  // namespace platform
