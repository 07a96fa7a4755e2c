/*
 * Builds the steps that bring the icons of items found in pieces in line with the pickup flags.
 * They read the flags rather than add to a number, so running one again gives the same result.
 */
#include "levels/level3/counters.h"

#include "levels/kit/scene_steps.h"
#include "levels/kit/story_steps.h"

namespace level3 {

using namespace kit;

Step set_flamesymbol() {
  return InOrder({
      When("get_flamesymbol_3_1", {Show("inv_star_1")}),
      When("get_flamesymbol_3_2", {Show("inv_star_2")}),
      CountPieces("txt_flamesymbol", {"get_flamesymbol_3_1", "get_flamesymbol_3_2"}),
  });
}

// Each found part shows its own picture, in any order. The list given to CountPieces must name the
// same four flags, or the number and the pictures would disagree.
Step set_posterpart_icon() {
  return InOrder({
      When("get_posterpart_3_1", {Show("inv_posterpart_1")}),
      When("get_posterpart_3_2", {Show("inv_posterpart_2")}),
      When("get_posterpart_3_3", {Show("inv_posterpart_3")}),
      When("get_posterpart_3_4", {Show("inv_posterpart_4")}),
      CountPieces("txt_posterpart_1",
                  {"get_posterpart_3_1", "get_posterpart_3_2", "get_posterpart_3_3", "get_posterpart_3_4"}),
  });
}

Step set_safepart() { return CountPieces("txt_safepart_3", {"get_safepart_3_1", "get_safepart_3_2"}); }

Step set_laboratoryamulet() {
  return CountPieces("txt_laboratoryamulet", {"get_laboratoryamulet_3_1", "get_laboratoryamulet_3_2"});
}

}  // namespace level3
