#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr std::string_view BLANKS = " \t\r\n";

// Takes the next piece between separators off the text; empty when there is none left.
inline std::string_view TakeWord(std::string_view& text, std::string_view separators = BLANKS) {
  const auto separates = [separators](char c) { return std::ranges::count(separators, c) > 0; };
  const auto start = std::ranges::find_if_not(text, separates);
  const auto end = std::find_if(start, text.end(), separates);
  text = {end, text.end()};
  return {start, end};
}

inline std::vector<std::string_view> Words(std::string_view text, std::string_view separators = BLANKS) {
  std::vector<std::string_view> words;
  for (std::string_view word; !(word = TakeWord(text, separators)).empty();) words.push_back(word);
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
