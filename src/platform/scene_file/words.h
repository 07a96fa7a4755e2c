#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr std::string_view BLANKS = " \t\r\n";

// The pieces between the separators, without the empty ones.
inline std::vector<std::string_view> Words(std::string_view text, std::string_view separators = BLANKS) {
  std::vector<std::string_view> words;
  for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
    const size_t end = text.find_first_of(separators, start);
    words.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return words;
}

// Empty unless the whole word is one finite number.
inline std::optional<double> ParseNumber(std::string_view word) {
  double number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

// For error messages.
inline std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

}  // namespace platform
