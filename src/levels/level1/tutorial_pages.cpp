#include "levels/level1/level1.h"

namespace level1 {
namespace {

// An arrow is {x, y, angle, target}, placed relative to its target.
TutorialPage Page(Vec2 centre, std::vector<TutorialArrow> arrows = {}) {
  return {.posx = centre.x, .posy = centre.y, .arrows = std::move(arrows)};
}

// Shown even to a player who has declined the tutorial.
TutorialPage Always(TutorialPage page) {
  page.noskip = true;
  return page;
}

}  // namespace

ByName<TutorialPage> TutorialPages() {
  return {
      {"tutorial_page_1", Always(Page({512, 200}))},
      {"tutorial_page_2", Page({512, 200}, {{0, -100, 3.14, "vid_hill_elf"}})},
      {"tutorial_page_3", Page({512, 200}, {{50, 0, -4.78, "gzz_hill_sidewalk"}})},
      {"tutorial_page_4", Page({412, 50}, {{100, 0, -4.78, "spr_sidewalk_carkey"}})},
      // Above the car's door and pointing down at it, as every arrow above its target points: turned to the left, it
      // pointed at the car's roof.
      {"tutorial_page_5", Page({512, 100}, {{0, -100, 3.14, "gho_hill_glovecompartment"}})},
      {"tutorial_page_6", Page({512, 200})},
      {"tutorial_page_7", Page({512, 300}, {{0, -100, 3.14, "spr_int_taskpanel"}})},
      {"tutorial_page_8", Page({512, 400}, {{0, -150, 3.14, "inv_toolbox"}})},
      {"tutorial_page_9", Always(Page({512, 100}, {{0, -70, 3.14, "spr_int_button_morph_back"}}))},
      {"tutorial_page_10", Always(Page({512, 100}, {{0, -70, 3.14, "spr_int_button_collectibles_back"}}))},
      {"tutorial_page_11", Page({512, 400}, {{100, 0, 1.57, "obj_int_button_info_impl"}})},
      {"tutorial_page_12",
       Page({512, 400}, {{100, 0, 1.57, "obj_int_button_reset_impl"}, {-50, -50, 4, "int_button_skip_impl"}})},
      {"tutorial_page_13", Always(Page({512, 100}, {{0, -70, 3.14, "spr_int_button_collectibles2_back"}}))},
      {"tutorial_page_14",
       Always(Page({512, 130}, {{0, 100, 0, "obj_cabin_use_carkey"}, {0, -150, 3.14, "inv_carkey"}}))},
  };
}

}  // namespace level1
