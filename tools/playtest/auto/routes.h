#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "playtest/auto/pilot.h"

namespace playtest {

// The ways between a chapter's places: those that the hint records tell of, and those found by walking them.
class Routes {
 public:
  explicit Routes(Pilot& pilot);

  // Presses the object, and remembers where that led.
  bool Press(const std::string& object);
  bool Knows(const std::string& object) const { return pressed_.contains(object); }
  // The places that seem to be within reach, the one on screen included.
  std::set<std::string> Reachable();
  bool GoTo(const std::string& place);
  // Ways that were shut may have opened.
  void ForgetFailures() { failed_.clear(); }

 private:
  struct Way {
    enum class By { Press, Leaving, Map } by;
    std::string object;
    std::string to;
  };

  std::vector<Way> WaysFrom(const std::string& place);
  // For each place within reach, the first way to take.
  std::map<std::string, Way> FirstSteps();
  static std::string Key(const std::string& from, const Way& way) { return from + " " + way.object + " " + way.to; }

  Pilot& pilot_;
  std::map<std::string, std::map<std::string, std::string>> leads_to_;  // by place and object
  std::map<std::string, std::string> lies_over_;                        // by zone
  std::map<std::string, std::string> close_ups_;                        // by item
  std::set<std::string> pressed_;
  std::set<std::string> failed_;
  bool likes_map_ = false;
};

}  // namespace playtest
