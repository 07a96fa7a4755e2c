#pragma once

#include <string>

#include "shared/profile_state.h"

// The game's own messages. The widgets report their clicks with them, and the core passes each on.

struct Event_ButtonGuide_Click {};
struct Event_ButtonHint_Click {
  bool hint_state = false;  // charged
};
struct Event_ButtonInfo_Click {};
struct Event_ButtonReset_Click {};
struct Event_ButtonSkip_Click {
  bool skip_ready = false;
};
struct Event_ButtonLock_Click {};
struct Event_ButtonMap_Click {};
struct Event_ButtonMenu_Click {};
struct Event_FrameSubroom_Click {};
struct Event_Tutorial_Click {
  std::string button_id;
};
struct Event_HoHint_NoObjects {};
struct Event_DialogHo_Show {};
struct Event_DialogHo_Hide {};
struct Event_PanelNotification_Click {
  std::string notification_type;
};
// A press on the character dialog, after the conversation's own handler has run.
struct Event_DialogCharacter_Continue {
  bool answer = false;
};
struct Event_DialogCharacter_Skip {};

// The difficulty has been applied. `mode` shows the custom difficulty as casual.
struct GameModeChanged {
  GameMode mode = GameMode::Casual;
  GameMode realmode = GameMode::Casual;
};
