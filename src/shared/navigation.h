#pragma once

#include "shared/module.h"

namespace common {

// The way to another room or zone; remembers where the player is playing.
class Navigation : public Module {
 public:
  using Module::Module;

  // The last room entered during play that was recorded for resuming. A visit to a bonus page does not change it.
  const std::string& last_played() const { return last_played_; }
  // The open zoom zones, bottom first.
  const std::vector<std::string>& list_zz() const { return list_zz_; }

 private:
  std::string last_played_;
  std::vector<std::string> list_zz_;
};

}  // namespace common
