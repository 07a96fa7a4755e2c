#pragma once

#include <memory>

#include "shared/level_parts.h"

namespace common_impl {

// The game logic's part of a level: its services, made after the core's and ended before them, and its start. The
// widgets' layer above adds the widget table to it; every level of the game is given one.
class LogicParts : public LevelParts {
 public:
  struct Services;

  explicit LogicParts(Level& level);
  ~LogicParts() override;

  void Start() final;

  static Services& Of(const Level& level);

 protected:
  Level& level() const { return level_; }

 private:
  Level& level_;
  std::unique_ptr<Services> services_;
};

}  // namespace common_impl
