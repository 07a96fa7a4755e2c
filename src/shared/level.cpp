/*
 * Builds and owns the services of one level and gives modules their way to them. A CoreModule
 * accessor goes through its level_ to the App or to the Services struct, so a module reaches
 * another by asking the level rather than by holding a pointer. Services are made first, then the
 * parts, and locations are added later through AddLocation; teardown runs the other way.
 */
#include "shared/level.h"

#include "shared/app.h"
#include "shared/audio.h"
#include "shared/chapter_loader.h"
#include "shared/core.h"
#include "shared/dialog_focus.h"
#include "shared/dialogs/dialogs.h"
#include "shared/event_queue.h"
#include "shared/exit_lights.h"
#include "shared/hint_markers.h"
#include "shared/interface/interface.h"
#include "shared/location.h"
#include "shared/locks.h"
#include "shared/menu_level.h"
#include "shared/modes.h"
#include "shared/navigation.h"
#include "shared/pinch_zoom.h"
#include "shared/profiles.h"
#include "shared/progress.h"
#include "shared/room_switcher.h"
#include "shared/timers.h"
#include "shared/touch.h"
#include "shared/zone_stack.h"

// Constructors only remember the level; what a service does at the level's start is in its Init.
struct Level::Services {
  // Has to stay the first member: the initialisers below read it, and members are set in the order
  // they are declared. Destruction runs in reverse, from audio up to ui.
  Level& level;
  Interface ui{level};
  common::Core core{level};
  common::Profiles profiles{level};
  common::ChapterLoader chapter{level};
  common::MenuLevel menu{level};
  common::EventQueue events{level};
  common::RoomSwitcher room{level};
  common::ZoneStack subroom{level};
  common::Navigation navigation{level};
  common::Dialogs dialogs{level};
  common_impl::Progress progress{level};
  common_impl::Modes modes{level};
  common_impl::Locks locks{level};
  common_impl::DialogFocus dialog_focus{level};
  common_impl::Timers timers{level};
  common_impl::Touch port{level};
  common_impl::HintMarkers hint_markers{level};
  common_impl::ExitLights exit_lights{level};
  common_impl::PinchZoom pinch_zoom{level};
  common_impl::Audio audio{level};
};

// The base gets a reference to a Level that is not yet built, so it may store it but not use it.
// The maker runs when the services exist but parts_ and locations_ do not, so it must not call
// parts() or AddLocation.
Level::Level(App& app, const LevelPartsMaker& make_parts)
    : CoreModule(*this), app_(app), services_(new Services{*this}), parts_(make_parts(*this)) {}

// Defined here because deleting services_ needs the complete Services type, which the header only
// declares.
Level::~Level() = default;

void Level::StartParts() { parts_->Start(); }

// The returned reference stays valid as the vector grows, since only the owning pointers move. The
// location passed in must not be null.
Location& Level::AddLocation(std::unique_ptr<Location> location) {
  return *locations_.emplace_back(std::move(location));
}

// Compares names in the order of adding, so the first of two equal names is found.
Location* Level::FindLocation(std::string_view name) const {
  for (const auto& location : locations_) {
    if (location->name() == name) return location.get();
  }
  return nullptr;
}

App& CoreModule::app() const { return level_.app_; }
ProfileState& CoreModule::state() const { return app().state(); }
const ProfileState& CoreModule::read_state() const { return app().read_state(); }
platform::Platform& CoreModule::platform() const { return app().platform(); }
platform::SceneGraph& CoreModule::scene() const { return platform().scene(); }
Obj CoreModule::obj(std::string_view name) const { return scene()[name]; }
// From here down each accessor dereferences services_, so a service's constructor must not call
// one: the pointer is set only after all of them are built.
Interface& CoreModule::ui() const { return level_.services_->ui; }
common::Core& CoreModule::core() const { return level_.services_->core; }
common::Profiles& CoreModule::profiles() const { return level_.services_->profiles; }
common::ChapterLoader& CoreModule::chapter() const { return level_.services_->chapter; }
common::MenuLevel& CoreModule::menu() const { return level_.services_->menu; }
common::EventQueue& CoreModule::events() const { return level_.services_->events; }
common::RoomSwitcher& CoreModule::room() const { return level_.services_->room; }
common::ZoneStack& CoreModule::subroom() const { return level_.services_->subroom; }
common::Navigation& CoreModule::navigation() const { return level_.services_->navigation; }
common::Dialogs& CoreModule::dialogs() const { return level_.services_->dialogs; }
common_impl::Progress& CoreModule::progress() const { return level_.services_->progress; }
common_impl::Modes& CoreModule::modes() const { return level_.services_->modes; }
common_impl::Locks& CoreModule::locks() const { return level_.services_->locks; }
common_impl::DialogFocus& CoreModule::dialog_focus() const { return level_.services_->dialog_focus; }
common_impl::Timers& CoreModule::timers() const { return level_.services_->timers; }
common_impl::Touch& CoreModule::port() const { return level_.services_->port; }
common_impl::HintMarkers& CoreModule::hint_markers() const { return level_.services_->hint_markers; }
common_impl::ExitLights& CoreModule::exit_lights() const { return level_.services_->exit_lights; }
common_impl::PinchZoom& CoreModule::pinch_zoom() const { return level_.services_->pinch_zoom; }
common_impl::Audio& CoreModule::audio() const { return level_.services_->audio; }
