/*
 * Moves node properties along lists of timed keys. The Obj methods turn their arguments into keys
 * and pass them to StartTrack, which hands a Track to the scene's Motions and writes its first
 * value at once. After that, Step adds the elapsed time, Value finds the keys on either side of
 * it, and Write sets the properties. A single property takes the same path as an x/y pair, with
 * its value doubled and its second write left out.
 */
#include <algorithm>
#include <cmath>

#include "platform/scene/scene_core.h"

namespace platform {
namespace {

// The curves map 0 to 0 and 1 to 1, so a segment starts and ends exactly on its keys. At a share
// of 0.5, In gives 0.25, Out 0.75, and InOut and Linear 0.5.
double Eased(Ease ease, double share) {
  switch (ease) {
    case Ease::In:
      return share * share;
    case Ease::Out:
      return share * (2 - share);
    case Ease::InOut:
      return share * share * (3 - 2 * share);
    case Ease::Linear:
      break;
  }
  return share;
}

// The properties that a key's x and y go to. A single property is a pair of itself.
struct Target {
  Target(Prop prop) : x(prop), y(prop) {}
  Target(PropXy pair)
      : x(pair == PropXy::Pos ? Prop::PosX : Prop::ScaleX), y(pair == PropXy::Pos ? Prop::PosY : Prop::ScaleY) {}

  Drives drives() const { return DrivesOf(x) | DrivesOf(y); }

  Prop x, y;
};

enum class Repeat { Once, Looped };

class Track : public Motion {
 public:
  Track(Target target, std::vector<KeyXy> keys, Repeat repeat, Callback on_end)
      : Motion(target.drives(), std::move(on_end)),
        target_(target),
        keys_(std::move(keys)),
        length_(keys_.empty() ? 0 : keys_.back().time),
        repeat_(repeat) {}

  bool Step(double seconds) override {
    elapsed_ += seconds;
    const bool at_end = elapsed_ > length_ - TIME_SLACK;
    // A loop keeps its overshoot so that it does not drift: with a length of 2, an elapsed time of
    // 2.25 goes on from 0.25. A track that runs once is pinned to its length, which makes Value
    // return the last key. Zero length is kept away from fmod, which would give NaN.
    if (at_end) elapsed_ = repeat_ == Repeat::Looped && length_ > 0 ? std::fmod(elapsed_, length_) : length_;
    Write();
    return at_end && repeat_ == Repeat::Once;
  }

  std::optional<double> TimeToCallback() const override {
    return on_end ? std::optional(length_ - elapsed_) : std::nullopt;
  }

  void Write() {
    // Value would dereference a null key if there were none.
    if (keys_.empty()) return;
    const Vec2 value = Value();
    // The motion's drives mask decides again at every write, so a property whose bit is not set
    // there is left alone.
    if (drives & DrivesOf(target_.x)) node->Set(target_.x, value.x);
    if (target_.y != target_.x && drives & DrivesOf(target_.y)) node->Set(target_.y, value.y);
  }

 private:
  // The keys must be in ascending time. Before the first key its value holds; from length_ on, the
  // last key's does. With keys at 0, 1 and 3 and 2 seconds elapsed, the share is (2 - 1) / (3 - 1)
  // = 0.5, shaped by the ease of the key at 3. The divisor is above 0, since `from` is not later
  // than elapsed_ and `to` is.
  Vec2 Value() const {
    const KeyXy* from = nullptr;
    for (const KeyXy& to : keys_) {
      if (to.time > elapsed_ && elapsed_ < length_) {
        if (!from) return to.value;
        return Lerp(from->value, to.value, Eased(to.ease, (elapsed_ - from->time) / (to.time - from->time)));
      }
      from = &to;
    }
    return from->value;
  }

  Target target_;
  std::vector<KeyXy> keys_;
  double length_;
  Repeat repeat_;
  double elapsed_ = 0;
};

void StartTrack(Node* node, Target target, std::vector<KeyXy> keys, Repeat repeat, Callback on_end) {
  if (!node) return;
  auto track = std::make_unique<Track>(target, std::move(keys), repeat, std::move(on_end));
  // Writing now shows the first key without waiting for a Step. The cast relies on Start returning
  // the very motion it was given.
  static_cast<Track&>(SceneOf(*node).motions().Start(*node, std::move(track))).Write();
}

std::vector<KeyXy> AsPairs(const std::vector<Key>& keys) {
  std::vector<KeyXy> pairs;
  pairs.reserve(keys.size());
  for (const Key& key : keys) pairs.push_back({key.time, {key.value, key.value}, key.ease});
  return pairs;
}

}  // namespace

const Obj& Obj::Animate(Prop prop, const std::vector<Key>& keys, Callback on_end) const {
  Node* node = ResolveAwaited(on_end);
  StartTrack(node, prop, AsPairs(keys), Repeat::Once, std::move(on_end));
  return *this;
}

const Obj& Obj::Animate(PropXy prop, std::vector<KeyXy> keys, Callback on_end) const {
  Node* node = ResolveAwaited(on_end);
  StartTrack(node, prop, std::move(keys), Repeat::Once, std::move(on_end));
  return *this;
}

const Obj& Obj::AnimateLooped(Prop prop, const std::vector<Key>& keys) const {
  StartTrack(Resolve(), prop, AsPairs(keys), Repeat::Looped, {});
  return *this;
}

const Obj& Obj::AnimateLooped(PropXy prop, std::vector<KeyXy> keys) const {
  StartTrack(Resolve(), prop, std::move(keys), Repeat::Looped, {});
  return *this;
}

const Obj& Obj::StopAnimation(Prop prop) const {
  if (Node* node = Resolve()) Motions::Stop(*node, DrivesOf(prop));
  return *this;
}

const Obj& Obj::StopAnimation(PropXy prop) const {
  if (Node* node = Resolve()) Motions::Stop(*node, Target(prop).drives());
  return *this;
}

const Obj& Obj::AnimateTo(Prop prop, double value, double seconds, Callback on_end, Ease ease) const {
  // The start value is read at the time of the call. The ease belongs to the second key, because a
  // segment uses the ease of the key it leads to. With 0 seconds both keys lie at 0, so the target
  // value is written at once.
  return Animate(prop, {{0, Get(prop)}, {seconds, value, ease}}, std::move(on_end));
}

const Obj& Obj::FadeTo(double alp, double seconds, Callback on_end, Ease ease) const {
  return AnimateTo(Prop::Alp, alp, seconds, std::move(on_end), ease);
}

const Obj& Obj::MoveTo(Vec2 to, double seconds, Callback on_end, Ease ease) const {
  return Animate(PropXy::Pos, {{0, pos()}, {seconds, to, ease}}, std::move(on_end));
}

const Obj& Obj::ScaleTo(double to, double seconds, Callback on_end, Ease ease) const {
  return Animate(PropXy::Scale, {{0, scale()}, {seconds, {to, to}, ease}}, std::move(on_end));
}

}  // namespace platform
