#pragma once

#include "shared/interface/widget.h"

class FrameSubroom;

// The moulding and the close button of a zoom zone. The tree itself stays hidden; the zones show clones of it, with
// whatever other widgets have hung under it.
class FrameSubroomLook : public Look {
 public:
  explicit FrameSubroomLook(FrameSubroom& base);

  void ShowClone(const std::string& suffix, bool with_moulding);
  void FitClone(const std::string& suffix, Vec2 picture_size);

 private:
  void Init() override;

  FrameSubroom& base_;
};
