#pragma once

#include <functional>
#include <string>

#include "shared/module.h"

// A talk with a character. For the conversation "mother" in "rm_hallway" the room supplies, in field coordinates:
//   dlg_hallway_mother                  the picture; it is detached when the conversation is over
//     obj_hallway_mother_characters
//       obj_hallway_mother_<speaker>    one for each speaker
//         vid_hallway_mother_<n>        the lip-sync video of phrase n, starting at alp="0"
//       obj_hallway_mother_mmg          optional: a picture to act on, see ConversationStep
// and the texts str_hallway_mother_<n>, of up to 150 letters. The box covers the middle of the field below y = 630.
// The voice of phrase n is common/audio/<chapter>/aud_mother_<n>_voc.
struct Conversation {
  std::string name;
  int max_number = 4;                           // one more than the number of phrases
  std::function<void(int phrase)> SwitchFrase;  // after each phrase has come up, counted from 1
  Callback on_end;                              // once, whether the talk was finished or skipped
  Callback on_click;                            // before each press takes effect
  Callback on_skip;
  bool fade_out = false;             // the picture stays where the room put it, and the room is not dimmed
  std::string dialog_character_loc;  // the speaker's figure in the room, which is faded out meanwhile
  bool continue_visible = true;      // the box asks for a click, and not for a choice
  bool show_anim = true;
  bool hide_anim = true;
};
