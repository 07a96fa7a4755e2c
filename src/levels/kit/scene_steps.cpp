/*
 * Builds the steps with which scripts alter the objects of a scene. Changes that are over at once
 * are instant steps, while animations and timers go through Timed and end only when the object
 * calls back. No object is touched while a step is being built.
 */
#include "levels/kit/scene_steps.h"

#include <string>

namespace kit {
namespace {

// The name is copied, since the caller's text may be gone by the time the step runs. The object is
// looked up through the module at that moment, so in a replay a puzzle's step finds the renamed
// object.
Step Timed(std::string_view object, std::function<void(const Obj&, Callback done)> start) {
  return Step([name = std::string(object), start = std::move(start)](const CoreModule& module, Callback done) {
    start(module.obj(name), std::move(done));
  });
}

}  // namespace

Step ForObjects::Each(std::initializer_list<std::string_view> names) const {
  return Instant([act = act, names = std::vector<std::string>(names.begin(), names.end())](const CoreModule& module) {
    for (const std::string& name : names) act(module.obj(name));
  });
}

Step Change(std::string_view object, std::function<void(const Obj&)> change) {
  return Instant(
      [name = std::string(object), change = std::move(change)](const CoreModule& module) { change(module.obj(name)); });
}

Step Set(std::string_view object, Prop prop, double value) {
  return Change(object, [=](const Obj& o) { o.Set(prop, value); });
}

Step Frame(std::string_view object, int frame) {
  return Change(object, [=](const Obj& o) { o.SetFrame(frame); });
}

Step Position(std::string_view object, Vec2 pos) {
  return Change(object, [=](const Obj& o) { o.SetPos(pos); });
}

Step Picture(std::string_view object, std::string_view res) {
  return Change(object, [res = std::string(res)](const Obj& o) { o.SetRes(res); });
}

Step Tint(std::string_view object, Color color) {
  return Change(object, [=](const Obj& o) { o.SetColor(color); });
}

Step Pulse(std::string_view object, Prop prop, std::vector<Key> keys) {
  return Change(object, [prop, keys = std::move(keys)](const Obj& o) { o.AnimateLooped(prop, keys); });
}

Step Flicker(std::string_view light, double period, double dimmest) {
  // The first and last keys are equal, so the loop has no jump. With a period of 2 and a dimmest
  // of 0.3, alpha is 1 at 0, 0.3 at 1 and 1 again at 2.
  return Pulse(light, Prop::Alp, {{0, 1}, {period / 2, dimmest}, {period, 1}});
}

Step Play(std::string_view object) {
  return Timed(object, [](const Obj& o, Callback done) { o.Play(std::move(done)); });
}

Step PlayInstead(std::string_view animation, std::string_view at_rest) {
  if (at_rest.empty()) return InOrder({Show(animation), Play(animation), Hide(animation)});
  // The resting picture is back before the animation goes, so there is no gap between them at the
  // end.
  return InOrder({Hide(at_rest), Show(animation), Play(animation), Show(at_rest), Hide(animation)});
}

// Starts from alpha 0 whatever the object had before, and does not call Show.
Step FadeIn(std::string_view object, double seconds) { return Animate(object, Prop::Alp, {{0, 0}, {seconds, 1}}); }

Step FadeOut(std::string_view object, double seconds) { return Animate(object, Prop::Alp, {{0, 1}, {seconds, 0}}); }

Step Move(std::string_view object, Vec2 from, Vec2 to, double seconds, Ease ease) {
  return Animate(object, PropXy::Pos, {{0, from}, {seconds, to, ease}});
}

Step Nudge(std::string_view object, Vec2 offset) {
  // The position is read when the step runs, not when it is built. From (100, 50) with an offset
  // of (10, 0) the object reaches (110, 50) after FADE and is back after twice that.
  return Timed(object, [offset](const Obj& o, Callback done) {
    o.Animate(PropXy::Pos, {{0, o.pos()}, {FADE, o.pos() + offset}, {2 * FADE, o.pos()}}, std::move(done));
  });
}

Step Animate(std::string_view object, Prop prop, std::vector<Key> keys) {
  return Timed(object,
               [prop, keys = std::move(keys)](const Obj& o, Callback done) { o.Animate(prop, keys, std::move(done)); });
}

Step Animate(std::string_view object, PropXy prop, std::vector<KeyXy> keys) {
  return Timed(object,
               [prop, keys = std::move(keys)](const Obj& o, Callback done) { o.Animate(prop, keys, std::move(done)); });
}

Step Wait(std::string_view timer, double seconds) {
  return Timed(timer, [seconds](const Obj& o, Callback done) { o.StartTimer(seconds, std::move(done)); });
}

}  // namespace kit
