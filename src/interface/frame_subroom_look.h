#pragma once

#include "shared/interface/frame_subroom.h"

// The moulding and the close button of a zoom zone. The tree itself stays hidden; the zones show clones of it, with
// whatever other widgets have hung under it.
class FrameSubroomLookImpl final : public FrameSubroomLook {
 public:
  explicit FrameSubroomLookImpl(FrameSubroom& base);

  void ShowClone(const std::string& suffix, bool with_moulding) override;
  void FitClone(const std::string& suffix, Vec2 picture_size) override;

 private:
  void Init() override;

  FrameSubroom& base_;
};
