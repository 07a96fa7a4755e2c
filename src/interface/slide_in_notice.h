#pragma once

#include <string_view>

#include "levels/common/module.h"
#include "shared/interface/widget.h"
#include "shared/interface/widget_roles.h"

// What tells the four notices apart. Their objects are named after the widget: "obj_<name>" is the sliding panel,
// "obj_<name>_button" its press target, and so on.
struct NoticeStyle {
  int edge = -1;  // of the screen: -1 left, 1 right
  double start_x = 0;
  double end_x = 0;
  std::string_view page;            // of the extras, to which a press leads
  double zone_close_time = 0.3;     // the wait before that, when a zone was open
  bool keeps_small_search = false;  // the zone stays open while a search runs in it
  bool answers_tutorial = false;    // a press also closes the tutorial's page
  std::string_view tutorial_page;   // explains the first such notice
  bool hover_holds = false;
  bool locks_input = false;  // during each slide
};

inline constexpr NoticeStyle ACHIEVEMENT_NOTICE{.start_x = -150,
                                                .end_x = 148,
                                                .page = "rm_achievements",
                                                .zone_close_time = 0.7,
                                                .keeps_small_search = true,
                                                .locks_input = true};
inline constexpr NoticeStyle COLLECTIBLE_NOTICE{.start_x = -160,
                                                .end_x = 100,
                                                .page = "rm_collectibles",
                                                .answers_tutorial = true,
                                                .tutorial_page = "tutorial_page_10",
                                                .hover_holds = true};
inline constexpr NoticeStyle PHOTO_FRAGMENT_NOTICE{.edge = 1,
                                                   .start_x = 1180,
                                                   .end_x = 905,
                                                   .page = "rm_collectibles2",
                                                   .tutorial_page = "tutorial_page_13",
                                                   .hover_holds = true};
inline constexpr NoticeStyle MORPH_NOTICE{.start_x = -340, .end_x = 85, .tutorial_page = "tutorial_page_9"};

// A small panel that slides in from the screen's edge to say that something was earned, and out again by itself.
class SlideInNotice : public WithLogic<Widget>, public SlidingNotice {
 public:
  SlideInNotice(Level& level, std::string name, const NoticeStyle& style)
      : WithLogic(level, std::move(name)), style_(style) {}

  void Init() override;
  // One that is still on screen slides back first.
  void Show();
  void Hide() override;

 protected:
  virtual void Arrived();

 private:
  // "<prefix>_<name><role>"
  Obj Part(std::string_view prefix, std::string_view role = {}) const { return obj(Join(prefix, "_", name(), role)); }
  void Place();
  void Stay();
  void Hover(bool inside);
  void Hold(bool held);  // the wait, and the highlight
  bool IsCovered() const;
  void WatchCover();
  void Press();
  bool CanLeaveRoom() const;
  bool IsTutorialDue() const;

  NoticeStyle style_;
  double other_x_ = 0;  // where "obj_<name>_other" stands in the field
  bool wanted_ = false;
};

// The notices of what was earned, each showing the picture that the logic gives for it.
class AchievementNotice final : public SlideInNotice, public NamedNotice {
 public:
  AchievementNotice(Level& level, std::string name) : SlideInNotice(level, std::move(name), ACHIEVEMENT_NOTICE) {}

  void ShowNamed(std::string_view achievement) override;
};

class CollectibleNotice final : public SlideInNotice, public NamedNotice {
 public:
  CollectibleNotice(Level& level, std::string name) : SlideInNotice(level, std::move(name), COLLECTIBLE_NOTICE) {}

  void ShowNamed(std::string_view collectible) override;  // "<chapter>_<number>"
};

class PhotoFragmentNotice final : public SlideInNotice, public FragmentNotice {
 public:
  PhotoFragmentNotice(Level& level, std::string name) : SlideInNotice(level, std::move(name), PHOTO_FRAGMENT_NOTICE) {}

  void ShowFragment(int photo, int fragment) override;
};
