#pragma once

#include <functional>
#include <string>

#include "shared/module.h"

namespace common {

// A slider of a system dialog. Its value is the share of the track, from 0 to 1.
class Slider : public CoreModule {
 public:
  enum class Move { Press, Drag, Drop };
  using OnMove = std::function<void(double share, Move move)>;

  Slider(Level& level, std::string dialog, std::string name)
      : CoreModule(level), dialog_(std::move(dialog)), name_(std::move(name)) {}

  void Bind(OnMove on_move);
  // Calls nobody.
  void Place(double share);

 private:
  Obj Part(std::string_view prefix, std::string_view suffix) const;
  double PointerX() const;
  void ScrollSet(double x, Move move);

  std::string dialog_;
  std::string name_;
  OnMove on_move_;
  double slider_offx_ = 0;  // where the knob was grabbed
};

}  // namespace common
