/*
 * Answers a script's question about the running game as text. Query chooses by the number of
 * words: two read either the saved state along a dotted path or one property of a named object,
 * and one names a room, a list or the sounds. Numbers and nested values become text through the
 * Text overloads, so that scripts can compare plain strings. A question that has no answer throws
 * PlayError instead of giving an empty text.
 */
#include "playtest/query.h"

#include <algorithm>
#include <sstream>

#include "platform/audio_mixer.h"
#include "playtest/auto/survey.h"
#include "shared/interface/interface.h"
#include "shared/navigation.h"
#include "shared/room_switcher.h"

namespace playtest {

using platform::Value;

namespace {

// Default stream formatting gives at most six significant digits and no trailing zeros: 2.0 reads
// "2", 0.5 reads "0.5" and 1234567 reads "1.23457e+06". A bool argument picks this overload too
// and reads "1" or "0".
std::string Text(double number) {
  std::ostringstream text;
  text << number;
  return text.str();
}

// Recurses into lists and records. Only records get brackets, so a record whose b is the list 2, 3
// reads "{b=2 3}". A value of no kind tested here reads like an empty list.
std::string Text(const Value& value) {
  if (const auto* truth = value.As<bool>()) return *truth ? "1" : "0";
  if (const auto* number = value.As<double>()) return Text(*number);
  if (const auto* text = value.As<std::string>()) return *text;
  std::vector<std::string> items;
  if (const auto* list = value.As<Value::List>()) {
    for (const Value& element : *list) items.push_back(Text(element));
  } else if (const auto* record = value.As<Value::Record>()) {
    for (const auto& [key, element] : *record) items.push_back(key + "=" + Text(element));
    return "{" + Listed(items) + "}";
  }
  return Listed(items);
}

// A list's elements are numbered from 0.
const Value* Child(const Value& value, const std::string& key) {
  if (const auto* record = value.As<Value::Record>(); record && record->contains(key)) return &record->at(key);
  if (const auto* list = value.As<Value::List>()) {
    for (size_t i = 0; i < list->size(); ++i) {
      // Comparing as text spares parsing the key: "x", "-1" or "01" simply match no element.
      if (std::to_string(i) == key) return &(*list)[i];
    }
  }
  return nullptr;
}

// Takes one step down per key: "a.2.b" goes to field a, its third element, then that element's
// field b. An empty path yields no key, so the whole state is the answer.
std::string StateAt(Player& player, const std::string& path) {
  const Value state = platform::ToValue(player.read_state());
  // Points into the local state, which therefore has to live until the text is made.
  const Value* at = &state;
  std::istringstream keys(path);
  for (std::string key; std::getline(keys, key, '.');) {
    at = Child(*at, key);
    if (!at) throw PlayError(Join("the state has no \"", key, "\" on the way to ", path));
  }
  return Text(*at);
}

std::string Sounds(Player& player) {
  std::vector<std::string> names;
  for (const auto& sound : player.platform().mixer().played()) {
    names.push_back(std::filesystem::path(sound.path).filename());
  }
  // Only after the loop, which still reads the mixer's record.
  player.platform().mixer().ForgetPlayed();
  return Listed(names);
}

// The reader is a plain function pointer, so the lambdas in the table cannot capture anything; a
// key that needs the player has to be handled in ObjectProperty.
struct ObjectKey {
  std::string_view name;
  std::string (*read)(const Obj&);
};

// Both the lookup and the list of keys in the error message come from this table, so a new entry
// needs no other change.
constexpr ObjectKey OBJECT_KEYS[] = {
    {"pos_x", [](const Obj& object) { return Text(object.pos().x); }},
    {"pos_y", [](const Obj& object) { return Text(object.pos().y); }},
    {"pos_z", [](const Obj& object) { return Text(object.pos_z()); }},
    {"screen_x", [](const Obj& object) { return Text(object.ScreenPos().x); }},
    {"screen_y", [](const Obj& object) { return Text(object.ScreenPos().y); }},
    {"ang", [](const Obj& object) { return Text(object.ang()); }},
    {"scale_x", [](const Obj& object) { return Text(object.scale().x); }},
    {"scale_y", [](const Obj& object) { return Text(object.scale().y); }},
    {"alp", [](const Obj& object) { return Text(object.alp()); }},
    {"visible", [](const Obj& object) { return Text(object.visible()); }},
    {"active", [](const Obj& object) { return Text(object.active()); }},
    {"input", [](const Obj& object) { return Text(object.input()); }},
    {"frame", [](const Obj& object) { return Text(object.frame()); }},
    {"playing", [](const Obj& object) { return Text(object.playing()); }},
    {"time", [](const Obj& object) { return Text(object.time()); }},
    {"res", [](const Obj& object) { return object.res(); }},
    {"text", [](const Obj& object) { return object.text(); }},
    {"shown_text", [](const Obj& object) { return object.shown_text(); }},
    {"parent", [](const Obj& object) { return object.parent().name(); }},
};

std::string ObjectProperty(Player& player, const std::string& name, const std::string& key) {
  const Obj object = player.obj(name);
  // These two come before the check for existence, because "0" is a proper answer for an object
  // that is not there.
  if (key == "exists") return Text(object.Exists());
  if (key == "reachable") return Text(player.CanReach(name));

  const auto* found = std::ranges::find(OBJECT_KEYS, key, &ObjectKey::name);
  if (found == std::end(OBJECT_KEYS)) {
    std::string keys = "exists reachable";
    for (const ObjectKey& known : OBJECT_KEYS) keys += Join(" ", known.name);
    throw PlayError(Join("an object has no key \"", key, "\"; there are: ", keys));
  }
  // An unknown key has been reported by now, even if the object is missing too. The readers in the
  // table are called only for an object that exists.
  if (!object.Exists()) throw PlayError("there is no object " + name);
  return found->read(object);
}

}  // namespace

std::string Query(Player& player, std::span<const std::string> what) {
  // The word "state" in front wins over an object of that name. With no words, or more than two,
  // the subject stays empty and the call ends in the error below.
  if (what.size() == 2) return what[0] == "state" ? StateAt(player, what[1]) : ObjectProperty(player, what[0], what[1]);
  const std::string subject = what.size() == 1 ? what[0] : "";
  if (subject == "room") return player.level().room().shown();
  if (subject == "zones") return Listed(player.level().navigation().list_zz());
  if (subject == "inventory") return Listed(player.level().ui().InventoryItems());
  if (subject == "sounds") return Sounds(player);
  throw PlayError("expected NAME KEY, room, zones, inventory, sounds or state PATH");
}

}  // namespace playtest
