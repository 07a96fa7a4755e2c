/*
 * Builds the steps that bring the icons of items found in pieces up to date from the pickup flags.
 */
#include "levels/level1/counters.h"

#include "levels/kit/scene_steps.h"
#include "levels/kit/story_steps.h"

namespace level1 {

using namespace kit;

Step set_statueelement_text() {
  return CountPieces("txt_statueelement", {"get_statueelement_1_1", "get_statueelement_1_2", "get_statueelement_1_3",
                                           "get_statueelement_1_4"});
}

Step set_star_icon() {
  // Tests every star's flag instead of being told which was picked up, so the stars may come in
  // any order.
  return InOrder({
      When("get_star_1_1", {Show("inv_star_1")}),
      When("get_star_1_2", {Show("inv_star_2")}),
      When("get_star_1_3", {Show("inv_star_3")}),
      When("get_star_1_4", {Show("inv_star_4")}),
      When("get_star_1_5", {Show("inv_star_5")}),
      CountPieces("txt_star_1", {"get_star_1_1", "get_star_1_2", "get_star_1_3", "get_star_1_4", "get_star_1_5"},
                  "spr_astronomersamulet_plus_light"),
  });
}

}  // namespace level1
