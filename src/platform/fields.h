#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

#include "platform/geometry.h"
#include "platform/value.h"

// Saves and loads plain data: numbers, texts, optionals, vectors, arrays, maps keyed by text, and
//   - structs with one field list:  void Fields(auto& field) { field("turn", turn); field("pos", pos); }
//   - enums with their texts beside them:  constexpr auto EnumNames(Side) { return std::array{"left", "right"}; }
namespace platform {

template <class Enum>
constexpr std::string_view NameOf(Enum value) {
  return EnumNames(value)[static_cast<size_t>(value)];
}

template <class Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
  const auto names = EnumNames(Enum{});
  for (size_t i = 0; i < names.size(); ++i) {
    if (name == names[i]) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

template <class T>
Value ToValue(const T& from) {
  if constexpr (std::is_same_v<T, Value>) {
    return from;
  } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
    return {from};
  } else if constexpr (std::is_arithmetic_v<T>) {
    return {static_cast<double>(from)};
  } else if constexpr (std::is_enum_v<T>) {
    return {std::string(NameOf(from))};
  } else if constexpr (std::is_same_v<T, Vec2>) {
    return {Value::List{{from.x}, {from.y}}};
  } else if constexpr (requires { from.has_value(); }) {
    return from ? ToValue(*from) : Value{};
  } else if constexpr (requires { typename T::mapped_type; }) {
    // The game's maps are sorted as a record is, so that each entry goes in at the end without a search. The hint is
    // only a hint: a map sorted otherwise comes out the same, and only costs more.
    Value::Record record;
    for (const auto& [key, element] : from) record.emplace_hint(record.end(), key, ToValue(element));
    return {std::move(record)};
  } else if constexpr (requires { from.begin(); }) {
    Value::List list;
    for (const auto& element : from) list.push_back(ToValue(element));
    return {std::move(list)};
  } else {
    Value::Record record;
    auto write = [&record](const char* name, const auto& field) {
      if (Value value = ToValue(field); !value.empty()) record.emplace(name, std::move(value));
    };
    const_cast<T&>(from).Fields(write);  // the one field list serves both directions
    return {std::move(record)};
  }
}

// False when the value has the wrong shape; `to` is then half written. A field that is absent keeps its default.
template <class T>
[[nodiscard]] bool FromValue(const Value& from, T& to) {
  if constexpr (std::is_same_v<T, Value>) {
    to = from;
    return true;
  } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
    if (from.As<T>()) to = *from.As<T>();
    return from.As<T>() != nullptr;
  } else if constexpr (std::is_arithmetic_v<T>) {
    const double* number = from.As<double>();
    if (!number || !(*number >= std::numeric_limits<T>::lowest() && *number <= std::numeric_limits<T>::max())) {
      return false;
    }
    to = static_cast<T>(*number);
    return std::is_floating_point_v<T> || *number == std::floor(*number);
  } else if constexpr (std::is_enum_v<T>) {
    const auto* name = from.As<std::string>();
    const auto value = name ? EnumFromName<T>(*name) : std::nullopt;
    if (value) to = *value;
    return value.has_value();
  } else if constexpr (std::is_same_v<T, Vec2>) {
    const auto* list = from.As<Value::List>();
    return list && list->size() == 2 && FromValue(list->front(), to.x) && FromValue(list->back(), to.y);
  } else if constexpr (requires { to.has_value(); }) {
    to.reset();
    return from.empty() || FromValue(from, to.emplace());
  } else if constexpr (requires { typename T::mapped_type; }) {
    const auto* record = from.As<Value::Record>();
    to.clear();
    return record &&
           std::ranges::all_of(*record, [&to](auto& entry) { return FromValue(entry.second, to[entry.first]); });
  } else if constexpr (requires { to.begin(); }) {
    const auto* list = from.As<Value::List>();
    if (!list) return false;
    if constexpr (requires { to.resize(0); }) to.resize(list->size());
    if (list->size() != to.size()) return false;
    for (size_t i = 0; i < to.size(); ++i) {
      typename T::value_type element{};
      if (!FromValue((*list)[i], element)) return false;
      to[i] = std::move(element);
    }
    return true;
  } else {
    const auto* record = from.As<Value::Record>();
    bool sound = record != nullptr;
    auto read = [&](const char* name, auto& field) {
      if (!sound) return;
      if (const auto found = record->find(name); found != record->end()) sound = FromValue(found->second, field);
    };
    to.Fields(read);
    return sound;
  }
}

// Whether the value is of the kind that T is read from: a record for a struct or a map, a list for a list, and for
// anything else whether it reads.
template <class T>
bool ShapeFits(const Value& from) {
  if constexpr (requires(T to) { to.has_value(); }) {
    return from.empty() || ShapeFits<typename T::value_type>(from);
  } else if constexpr (std::is_same_v<T, Value>) {
    return true;
  } else if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::string> && !std::is_same_v<T, Vec2>) {
    if constexpr (
        requires(T to) { to.begin(); } && !requires { typename T::mapped_type; }) {
      return from.As<Value::List>() != nullptr;
    } else {
      return from.As<Value::Record>() != nullptr;
    }
  } else {
    T probe{};
    return FromValue(from, probe);
  }
}

// Reads all that has the right shape, and skips the rest: a field, a list's element or a map's entry that does not fit
// keeps what `to` held, or is left out. Whether anything was skipped, or `from` holds what no field reads, tells
// ToValue(to) != from.
template <class T>
void ReadWhatFits(const Value& from, T& to) {
  if (!ShapeFits<T>(from)) return;
  if constexpr (requires { to.has_value(); }) {
    if (from.empty()) return to.reset();
    typename T::value_type element = to.value_or(typename T::value_type{});
    ReadWhatFits(from, element);
    to = std::move(element);
  } else if constexpr (std::is_same_v<T, Value> || !std::is_class_v<T> || std::is_same_v<T, std::string> ||
                       std::is_same_v<T, Vec2>) {
    T read{};
    if (FromValue(from, read)) to = std::move(read);
  } else if constexpr (requires { typename T::mapped_type; }) {
    to.clear();
    for (const auto& [key, entry] : *from.As<Value::Record>()) {
      typename T::mapped_type element{};
      if (!ShapeFits<typename T::mapped_type>(entry)) continue;
      ReadWhatFits(entry, element);
      to.emplace_hint(to.end(), key, std::move(element));  // in a record's order, as above
    }
  } else if constexpr (requires { to.begin(); }) {
    const auto& list = *from.As<Value::List>();
    if constexpr (requires { to.clear(); }) {
      to.clear();
      for (const Value& entry : list) {
        typename T::value_type element{};
        if (!ShapeFits<typename T::value_type>(entry)) continue;
        ReadWhatFits(entry, element);
        to.push_back(std::move(element));
      }
    } else if (list.size() == to.size()) {
      for (size_t i = 0; i < to.size(); ++i) ReadWhatFits(list[i], to[i]);
    }
  } else {
    const auto& record = *from.As<Value::Record>();
    auto read = [&record](const char* name, auto& field) {
      if (const auto found = record.find(std::string_view(name)); found != record.end())
        ReadWhatFits(found->second, field);
    };
    to.Fields(read);
  }
}

}  // namespace platform
