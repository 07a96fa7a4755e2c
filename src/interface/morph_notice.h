#pragma once

#include "interface/slide_in_notice.h"

// The notice of a morphing object: a counter that slides in with the old total and rolls on to the new.
class MorphNotice : public SlideInNotice, public TotalNotice {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Morph;
  MorphNotice(Level& level, std::string name) : SlideInNotice(level, std::move(name), MORPH_NOTICE) {}

  void ShowTotal(int total) override;

 private:
  void Arrived() override;

  int total_ = 0;
};
