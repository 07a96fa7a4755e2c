#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/message_bus.h"
#include "platform/obj.h"
#include "platform/platform.h"
#include "platform/scene_graph.h"
#include "shared/names.h"

class App;
class Interface;
class Level;
struct ProfileState;

namespace common {
class ChapterLoader;
class Core;
class Dialogs;
class EventQueue;
class MenuLevel;
class Navigation;
class Profiles;
class RoomSwitcher;
class ZoneStack;
}  // namespace common

namespace common_impl {
class Audio;
class DialogFocus;
class ExitLights;
class HintMarkers;
class Locks;
class Modes;
class PinchZoom;
class Progress;
class Timers;
class Touch;
}  // namespace common_impl

// The platform's everyday words, used all over the game.
using platform::Callback, platform::Color, platform::Ease, platform::Handler, platform::Kind, platform::Obj,
    platform::Prop, platform::PropXy, platform::Rect, platform::Trigger, platform::Vec2;

// Anything that lives for one level: a service, a widget, a location. It reaches the core's others through these
// accessors; the game logic adds its own for itself and the layers above it. The level's callbacks end with it, so a
// module may hand `this` to the scene.
class CoreModule {
 public:
  explicit CoreModule(Level& level) : level_(level) {}
  CoreModule(const CoreModule&) = delete;
  CoreModule& operator=(const CoreModule&) = delete;
  virtual ~CoreModule() = default;

  Level& level() const { return level_; }
  App& app() const;
  // For a change; read_state() for a look, which spares the checkpoint that a change is followed by.
  ProfileState& state() const;
  const ProfileState& read_state() const;
  platform::Platform& platform() const;
  platform::SceneGraph& scene() const;
  // Virtual for the replays, whose code gives the names that their objects have in the story.
  virtual Obj obj(std::string_view name) const;
  Interface& ui() const;

  // The core.
  common::Core& core() const;
  common::Profiles& profiles() const;
  common::ChapterLoader& chapter() const;
  common::MenuLevel& menu() const;
  common::EventQueue& events() const;
  common::RoomSwitcher& room() const;
  common::ZoneStack& subroom() const;
  common::Navigation& navigation() const;
  common::Dialogs& dialogs() const;
  // What the difficulty and the performance mode allow.
  common_impl::Modes& modes() const;
  // The flags of the story being played.
  common_impl::Progress& progress() const;
  // The core's services of the screen: sound, timers, touch, focus, input locks, zoom and marks.
  common_impl::Locks& locks() const;
  common_impl::DialogFocus& dialog_focus() const;
  common_impl::Timers& timers() const;
  common_impl::Touch& port() const;
  common_impl::HintMarkers& hint_markers() const;
  common_impl::ExitLights& exit_lights() const;
  common_impl::PinchZoom& pinch_zoom() const;
  common_impl::Audio& audio() const;

  // For a module that is retired before its level ends.
  void StopListening() { subscriptions_.clear(); }

 protected:
  // Receives a message for as long as this module lives.
  template <class Message>
  void Listen(std::function<void(const Message&)> receive) {
    subscriptions_.push_back(platform().bus().Subscribe<Message>(std::move(receive)));
  }

 private:
  Level& level_;
  std::vector<platform::Subscription> subscriptions_;
};
