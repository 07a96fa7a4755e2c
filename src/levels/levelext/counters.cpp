/*
 * Each step gives CountPieces one text object and the pickup flags of that item's pieces; a new
 * piece must be added to its list here to be counted.
 */
#include "levels/levelext/counters.h"

#include "levels/kit/scene_steps.h"
#include "levels/kit/story_steps.h"

namespace levelext {

using namespace kit;

Step set_rocketpart_text() {
  return CountPieces("txt_rocketpart", {"get_rocketpart_4_1", "get_rocketpart_4_2", "get_rocketpart_4_3"});
}

Step set_star_text() { return CountPieces("txt_star_4", {"get_star_4_1", "get_star_4_2"}); }

Step set_cassettepart() {
  return CountPieces("txt_cassettepart_4", {"get_cassettepart_4_1", "get_cassettepart_4_2", "get_cassettepart_4_3"},
                     "spr_starcassette_plus_light");
}

}  // namespace levelext
