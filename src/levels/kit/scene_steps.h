#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "levels/kit/script.h"

// The steps that change scene objects.
namespace kit {

using platform::Key, platform::KeyXy;

// The usual length of a fade or a short move, in seconds.
inline constexpr double FADE = 0.3;

// A step that does the same to each object that it is given: Delete("spr_a", "spr_b").
struct ForObjects {
  void (*act)(const Obj&);

  template <class... Names>
  Step operator()(const Names&... names) const {
    return Each({std::string_view(names)...});
  }
  Step Each(std::initializer_list<std::string_view> names) const;
};

// Over at once.

inline constexpr ForObjects Delete{[](const Obj& o) { o.Delete(); }};
inline constexpr ForObjects Show{[](const Obj& o) { o.SetAlp(1); }};
inline constexpr ForObjects Hide{[](const Obj& o) { o.SetAlp(0); }};
inline constexpr ForObjects InputOn{[](const Obj& o) { o.SetInput(true); }};
inline constexpr ForObjects InputOff{[](const Obj& o) { o.SetInput(false); }};
inline constexpr ForObjects Activate{[](const Obj& o) { o.SetActive(true); }};
inline constexpr ForObjects Deactivate{[](const Obj& o) { o.SetActive(false); }};
inline constexpr ForObjects Visible{[](const Obj& o) { o.SetVisible(true); }};
inline constexpr ForObjects Invisible{[](const Obj& o) { o.SetVisible(false); }};
// Input and active.
inline constexpr ForObjects Enable{[](const Obj& o) { o.SetEnabled(true); }};
inline constexpr ForObjects Disable{[](const Obj& o) { o.SetEnabled(false); }};
// Input and alpha.
inline constexpr ForObjects Reveal{[](const Obj& o) { o.SetInput(true).SetAlp(1); }};
inline constexpr ForObjects Conceal{[](const Obj& o) { o.SetInput(false).SetAlp(0); }};
// The gate of a zone, search or puzzle, with its mark.
inline constexpr ForObjects OpenGate{[](const Obj& o) { o.SetEnabled(true).SetAlp(1); }};
inline constexpr ForObjects CloseGate{[](const Obj& o) { o.SetEnabled(false).SetAlp(0); }};
// Frame animations and videos.
inline constexpr ForObjects Loop{[](const Obj& o) { o.SetPlaying(true); }};
inline constexpr ForObjects Stop{[](const Obj& o) { o.Stop(); }};

Step Set(std::string_view object, Prop prop, double value);
Step Frame(std::string_view object, int frame);
Step Position(std::string_view object, Vec2 pos);
Step Picture(std::string_view object, std::string_view res);
Step Tint(std::string_view object, Color color);
// Starts a track that repeats for ever.
Step Pulse(std::string_view object, Prop prop, std::vector<Key> keys);
// A light that dims and brightens for ever, from full to `dimmest` and back in each period.
Step Flicker(std::string_view light, double period = 2, double dimmest = 0.5);
// Anything else about one object.
Step Change(std::string_view object, std::function<void(const Obj&)> change);

// Taking time.

Step Play(std::string_view object);
// Shows an animation only while it plays, in the place of a resting picture if one is given.
Step PlayInstead(std::string_view animation, std::string_view at_rest = {});
// From alpha 0 to 1, and from 1 to 0.
Step FadeIn(std::string_view object, double seconds = FADE);
Step FadeOut(std::string_view object, double seconds = FADE);
Step Move(std::string_view object, Vec2 from, Vec2 to, double seconds = FADE, Ease ease = Ease::Linear);
// Rattles what will not open: out by the offset and back, in 0.6 s.
Step Nudge(std::string_view object, Vec2 offset);
Step Animate(std::string_view object, Prop prop, std::vector<Key> keys);
Step Animate(std::string_view object, PropXy prop, std::vector<KeyXy> keys);
// Waits on a timer of the scene, which stands still while its room or zone is inactive.
Step Wait(std::string_view timer, double seconds);

}  // namespace kit
