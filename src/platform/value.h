#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// A piece of saved data, shaped like JSON. fields.h converts the game's structs to and from it.
struct Value {
  using List = std::vector<Value>;
  using Record = std::map<std::string, Value, std::less<>>;

  std::variant<std::monostate, bool, double, std::string, List, Record> data;

  friend bool operator==(const Value&, const Value&) = default;
  bool empty() const { return data.index() == 0; }

  // Null when the value is of another type.
  template <class T>
  const T* As() const {
    return std::get_if<T>(&data);
  }
};

}  // namespace platform
