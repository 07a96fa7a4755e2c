#pragma once

#include <string>
#include <vector>

#include "levels/kit/script.h"

// What can be done in a room, a zone or an item's close-up, one row a deed.
//
// `action` and `after` play once, live. `in_bar`, `in_room` and `in_zone` say how things stand once the flag is done;
// they run live and again whenever a save is loaded, so they only set end states and never take time:
//   in_bar   at once, wherever the player is: the inventory and its icons. Live, it runs as the action starts.
//   in_room  when the room is on screen.
//   in_zone  when the row's zone is open. For an item's close-up: at once.
namespace kit {

// Pressing the object puts an item into the bar.
struct Take {
  std::string flag;
  std::string object;
  std::string item;
  Condition needs;
  std::string flies_from;  // the object itself, unless given
  std::string hint_at;     // likewise
  Script in_bar;           // after the item has been added
  Script in_room;
  Script in_zone;
  Script after;
};

// Dropping the item on the place. Dropped on the gate of the place's zone, the item opens that zone.
struct Use {
  std::string flag;
  std::string item;  // in the bar, or an object of the scene that is dragged where it lies
  std::string place;
  Condition needs;
  Condition gate_needs;
  bool keeps_item = false;
  std::string returns_from;  // the item is only lent, and flies back from this object
  Script refusal;            // a press on the place; input is locked meanwhile
  Script too_early;          // a drop on the place while `needs` does not hold
  Script action;             // input is locked meanwhile
  Script in_bar;
  Script in_room;
  Script in_zone;
  Script after;
};

// Pressing the place moves the story on.
struct Click {
  std::string flag;
  std::string place;
  Condition needs;
  std::string hint_at;  // the place itself, unless given
  Script too_early;     // a press while `needs` does not hold; input is locked meanwhile
  Script action;        // input is locked meanwhile
  Script in_bar;
  Script in_room;
  Script in_zone;
  Script after;
};

// A press that is answered but changes nothing. Input is locked meanwhile.
struct Refusal {
  std::vector<std::string> objects;
  Script action;
};

// A paper that opens as "<object>_big". While it is open, no item can be used in its room.
struct Note {
  std::string object;
  std::string caption;
};

// A piece of a photo, "get_collect_2_<photo>_<piece>". The kit deletes the object.
struct Fragment {
  std::string name;
  std::string object;
  Script in_room;
  Script after;
};

// What follows here from a flag that is set elsewhere, or by the location's own code.
struct Consequence {
  std::string flag;
  Script in_bar;
  Script in_room;
  Script in_zone;
};

// The remaining rows belong to a room itself. Collectibles names the objects of the first two.

struct Collectible {
  std::string flag;
};

struct MorphingObject {
  std::string flag;
};

// A search or puzzle that is a location of its own; hints lead to its gate.
struct Challenge {
  std::string flag;
  std::string location;
  std::string gate;
  Script in_room;
};

// A cut-scene, a conversation or another stretch of story. Its flag is set only at its end, so a beat that is
// interrupted plays again. It starts from Perform, from a press on its object, or from its timer on entering the room.
struct Beat {
  std::string flag;
  std::string object;
  std::string hint_at;  // the object, unless given; with neither, hints pass the beat over
  Condition needs;      // for the timer
  std::string timer;
  Script prepare;  // before the room comes into view, when the timer is going to start the beat
  Script action;   // input is not locked: films and conversations have their own buttons
  Script in_bar;
  Script in_room;
  Script after;
};

}  // namespace kit
