#pragma once

#include <string>
#include <string_view>

// Object names are a type prefix, an underscore and the object's own name. Both parts are empty without an underscore.

// "rm_hill_4" gives "hill_4".
inline std::string GetObjectName(std::string_view object) {
  const size_t split = object.find('_');
  return split == std::string_view::npos ? "" : std::string(object.substr(split + 1));
}

// "rm_hill_4" gives "rm".
inline std::string GetObjectPrefix(std::string_view object) {
  const size_t split = object.find('_');
  return split == std::string_view::npos ? "" : std::string(object.substr(0, split));
}

// Joins texts and whole numbers: Join("spr_", stem, "_chip_", 3).
template <class... Pieces>
std::string Join(const Pieces&... pieces) {
  std::string joined;
  const auto append = [&joined](const auto& piece) {
    if constexpr (requires { std::to_string(piece); }) {
      joined += std::to_string(piece);
    } else {
      joined += piece;
    }
  };
  (append(pieces), ...);
  return joined;
}
