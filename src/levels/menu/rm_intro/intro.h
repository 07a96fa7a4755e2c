#pragma once

#include "levels/menu/page.h"

namespace menu {

// The first room after a launch: on a phone the permission to start and the privacy consent, then three logo cards and
// the intro video.
class Intro : public Page {
 public:
  explicit Intro(Level& level) : Page(level, "rm_intro") {}

  void Init() override;
  void Open() override;
  void Close() override;

 private:
  void AwaitPermission();
  void gdprShow();
  void gdprAcceptNextStep();

  void UpdateLogoToNextRes();
  void IntroLogoShow();
  void IntroLogoActivate();
  void IntroLogoHide();
  void IntroVideoPlay();
  void IntroVideoEnd(bool skipped);

  size_t card_ = 0;  // the one that is prepared, from 1
  Vec2 screen_;
};

}  // namespace menu
