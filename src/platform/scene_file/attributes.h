#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene_file/definitions.h"

namespace platform {

// Reads the attributes of one element by type, and remembers which were asked for. An attribute that is absent or empty
// gives nothing; one that does not fit throws LoadError.
class Attributes {
 public:
  Attributes(const XmlElement& element, const Source& source);

  const XmlElement& element() const { return element_; }
  [[noreturn]] void Fail(const std::string& reason) const;
  // Fails on an attribute that nobody has asked for.
  void RejectUnknown() const;
  void RejectChildren() const;

  std::optional<std::string_view> Text(std::string_view name) {
    // Most names that are asked for are absent, which their bit tells without a search.
    return names_ & NameBit(name) ? Find(name) : std::nullopt;
  }
  std::optional<bool> Flag(std::string_view name);
  std::optional<double> Number(std::string_view name);
  std::optional<double> Positive(std::string_view name);
  std::optional<int> Count(std::string_view name);  // a whole number from 0
  std::optional<double> Angle(std::string_view name);
  std::optional<Vec2> Point(std::string_view name);
  std::optional<Vec2> Size(std::string_view name);  // one number stands for both
  std::optional<Rect> Area(std::string_view name);
  std::vector<Vec2> Points(std::string_view name);
  std::optional<Color> OneColor(std::string_view name);
  std::vector<Color> Colors(std::string_view name);

  // The names are in the enum's order.
  template <class Enum>
  std::optional<Enum> Choice(std::string_view name, std::initializer_list<std::string_view> names) {
    const std::optional<int> index = IndexAmong(name, names);
    return index ? std::optional(static_cast<Enum>(*index)) : std::nullopt;
  }

  // Which attributes were asked for, as a mask: what was read of the element elsewhere counts as asked here.
  uint64_t asked() const { return asked_; }
  void AlsoAsked(uint64_t asked) { asked_ |= asked; }

  template <class T>
  T Required(std::optional<T> value, std::string_view name) const {
    if (!value) Fail("<" + element_.name + "> needs '" + std::string(name) + "'");
    return *value;
  }

 private:
  // One of 64 bits, picked by the name's length and first letter.
  static uint64_t NameBit(std::string_view name) {
    return uint64_t{1} << ((name.size() * 7 + (name.empty() ? 0 : static_cast<unsigned char>(name[0]))) % 64);
  }
  std::optional<std::string_view> Find(std::string_view name);
  [[noreturn]] void Expected(std::string_view name, std::string_view what) const;
  std::vector<double> Numbers(std::string_view name);
  // Keeps as many of the numbers as `first` holds, and gives how many there are.
  size_t Numbers(std::string_view name, std::span<double> first);
  std::optional<int> IndexAmong(std::string_view name, std::initializer_list<std::string_view> names);
  Color ParseColor(std::string_view word) const;

  const XmlElement& element_;
  const Source& source_;
  uint64_t asked_ = 0;  // a bit an attribute
  uint64_t names_ = 0;  // the NameBit of each attribute
};

}  // namespace platform
