#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "shared/module.h"

namespace common_impl {

// A touch screen has no hover, so the open ways out of a location pulse. A highlight is
// "grm_<location>_<target>_focus"; one that exit_lights.cpp does not list is left alone.
class ExitLights : public CoreModule {
 public:
  using CoreModule::CoreModule;

  // A location is entered: its open ways pulse, and its listed gates lose their hover.
  void GrmLightOn(std::string_view location);
  // A way opens or closes.
  void GrmEventLightOn(std::string_view highlight);
  void GrmEventLightOff(std::string_view highlight);

  // A conversation's figures stand in front of the location, whose marks of the ways out would show between them.
  // The gates stay the way in: only their marks go, and come back as they were.
  void HideWayMarks(std::string_view location);
  void ShowWayMarks();

 private:
  bool Switch(std::string_view highlight, bool on);
  void Pulse(const Obj& highlight);

  std::map<std::string, bool, std::less<>> switched_;  // whether each highlight met so far is on
  std::vector<Obj> unmarked_;                          // the gates whose marks HideWayMarks took
};

}  // namespace common_impl
