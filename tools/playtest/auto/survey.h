#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "levels/common/hint_record.h"
#include "playtest/player.h"

// What the self-playing commands read off the game. A place is a location, a zone or a close-up, by its object's name.
namespace playtest {

std::string PlaceOnScreen(Player& player);
// Which of a place's numbered screens, "<name>_screen_<n>" as the credits have them, is up in full: empty while none
// is, as between two of them; nothing for a place without screens.
std::optional<std::string> ScreenUp(Player& player, std::string_view place);
const std::string& PlaceOf(const common_impl::HintRecord& record);
inline bool IsCloseUp(std::string_view place) { return place.starts_with("deploy_"); }

// The story's finished flags, and the photo fragments.
std::set<std::string> DoneFlags(Player& player);
bool Holds(Player& player, std::string_view item);

// Whether the object would take input if its place were on screen, as far as its switches tell.
bool IsLive(const Obj& object, const Obj& place);
// The live objects of a tree that answer a press or can be dragged.
std::vector<Obj> Controls(const Obj& tree);
// Its live objects that have a shape and a name that says that something is used on them.
std::vector<Obj> DropPlaces(const Obj& tree);
// What a press on a hint's mark reaches: the object itself or, where that only says where to look, what lies there.
std::string ControlAt(Player& player, const std::string& spot);
bool IsControl(const Obj& object);
bool IsGate(const Obj& object);
bool IsCollectible(const Obj& object);

template <class Names>
std::string Listed(const Names& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : " ") + name;
  return text;
}

// The names of `these` that `those` lacks.
std::vector<std::string> Without(const std::set<std::string>& these, const std::set<std::string>& those);

}  // namespace playtest
