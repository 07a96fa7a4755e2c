#pragma once

#include "levels/kit/search.h"

namespace level1 {

// The car's glove compartment: a picture strip, with two of its things behind a cover that two loose pieces open.
class GloveCompartment : public kit::Search {
 public:
  GloveCompartment(Level& level, kit::Ending ending);

 private:
  void Build() override;
  void AddCover();
  void AddPiece(const std::string& name, Vec2 pos, double ang, std::string_view sound);
  void AddControls();

  bool push_radio_ = false;
};

}  // namespace level1
