/*
 * Builds the steps behind the piece counters, pairing a text object with the pickups it counts;
 * the spiral piece's step also names a light.
 */
#include "levels/level2/counters.h"

#include "levels/kit/scene_steps.h"
#include "levels/kit/story_steps.h"

namespace level2 {

using namespace kit;

Step set_spiralpiece_text() {
  return CountPieces("txt_spiralpiece", {"get_spiralpiece_2_1", "get_spiralpiece_2_2", "get_spiralpiece_2_3"},
                     "spr_hypnosissymbol_plus_light");
}

Step set_book_text() { return CountPieces("txt_book", {"get_book_2_1", "get_book_2_2"}); }

Step set_key_text() { return CountPieces("txt_key_2_1", {"get_key_2_1", "get_key_2_2"}); }

}  // namespace level2
