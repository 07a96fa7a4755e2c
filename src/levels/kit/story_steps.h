#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "levels/common/conversations.h"
#include "levels/kit/script.h"

// The steps that reach beyond the scene: sound, captions, the inventory, the way through the story.
namespace kit {

// Input. A row locks it for the length of its action; scripts need these only elsewhere. Locks do not nest.
Step Locked(Script script);
Step Lock();
Step Unlock();
Step LockFor(double seconds);

// Sound. Paths are relative to "assets/levels/".
inline constexpr double SOUND_FADE = 0.2;
Step Sound(std::string_view path);
Step LoopSound(std::string_view path);
Step StopSound(std::string_view path, double fade = SOUND_FADE);
Step Voice(std::string_view path);
Step StopVoices();
// A loop beside the room's own ambience.
Step Ambience(std::string_view path, double fade = SOUND_FADE);
Step StopAmbience(std::string_view path, double fade = SOUND_FADE);
// The only ambience from now on.
Step RoomAmbience(std::string_view path);
// Plays the track once, and the rotation after it; without a path, the rotation at once.
Step Music(std::string_view path = {});
Step StopMusic();

// Telling the player. With variants, "<text_id>_1" and so on take turns.
Step Caption(std::string_view text_id, int variants = 1);
Step TutorialShow(std::string_view page);
Step TutorialSetShown(std::string_view page);
// Each shows its card and waits until the player has closed it, so nothing that the story needs may come after it.
Step KeyTaskAdd(std::string_view task);
Step KeyTaskDone(std::string_view task);

// The inventory bar. Rows add and remove their own item.
Step AddItem(std::string_view item, std::string_view flies_from, Kind picture = Kind::Sprite);
Step RemoveItem(std::string_view item);
// For a compound item, which opens on a press instead.
Step NoDrag(std::string_view item);
// Writes "2/4" on an icon: how many of the flags are done. A mark given, such as the item's plus, shows once all are.
Step CountPieces(std::string_view text, std::vector<std::string> flags, std::string_view complete_mark = {});

// Progress outside a row. Finish marks the flag done and raises it.
Step MarkDone(std::string_view flag);
Step Raise(std::string_view event);
Step Finish(std::string_view flag);

// Getting about. An exit is a "grm_" gate, whose highlight pulses while it is open.
Step GotoRoom(std::string_view room);
Step CloseZone();
// For a zone's `close` hook that leads on to a search, a puzzle or a film: waits, on a timer of the room and with input
// held, until the zone is out of the way.
Step BackInRoom(std::string_view timer);
// For the same hook: on into the search or puzzle of `win_flag` unless it is won. The test comes twice, since a zone
// that is left by the map has its timer wait until the player is back.
Step LeadInto(std::string_view location, std::string_view timer, const std::string& win_flag);
Step OpenExit(std::string_view gate);
Step CloseExit(std::string_view gate);
// The map's rooms are named without "rm_".
Step LockMapRooms(std::vector<std::string> rooms, bool locked);

// The inventory bar and the hint, map, guide and menu buttons.
Step HideWidgets();
Step ShowWidgets(bool fade = true);

struct Film {
  std::string video;  // or a frame animation, which then plays where it is
  std::string sound;
  std::string voice;
  bool stops_music = true;
};
// Plays a film in the video dialog, and is over when it has ended or been skipped.
Step CutScene(Film film);
// An animation of the room, played as a film with the widgets away. Its one subtitle goes after `seconds` on the timer.
Step SubtitledScene(Film film, std::string subtitle, std::string_view timer, double seconds);

// Is over when the conversation has been finished or skipped.
Step Talk(Conversation conversation);
// The same with the box lowered meanwhile, to leave the figures room. Its continue button stays down afterwards.
Step TalkLow(Conversation conversation, double text_y = 737, bool lowers_button = true);

}  // namespace kit
