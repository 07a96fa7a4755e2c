#pragma once

#include "interface/notice.h"

// The notice of a morphing object: a counter that slides in with the old total and rolls on to the new.
class MorphNotice : public Notice {
 public:
  static constexpr InterfaceWidget ID = InterfaceWidget::Morph;
  MorphNotice(Level& level, std::string name) : Notice(level, std::move(name), MORPH_NOTICE) {}

  void ShowTotal(int total);

 private:
  void Arrived() override;

  int total_ = 0;
};
