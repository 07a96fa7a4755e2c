#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr std::string_view BLANKS = " \t\r\n";

// Takes the next piece between characters for which `separates` holds off the text; empty when there is none left.
inline std::string_view TakeWordBy(std::string_view& text, const auto& separates) {
  size_t start = 0;
  while (start < text.size() && separates(text[start])) ++start;
  size_t end = start;
  while (end < text.size() && !separates(text[end])) ++end;
  const std::string_view word = text.substr(start, end - start);
  text.remove_prefix(end);
  return word;
}

// The same with the separators given as characters.
inline std::string_view TakeWord(std::string_view& text, std::string_view separators = BLANKS) {
  return TakeWordBy(text, [separators](char c) {
    for (const char separator : separators) {
      if (c == separator) return true;
    }
    return false;
  });
}

// Blanks and commas, which come between numbers, tested in a way that the compiler can make a single lookup.
inline bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
inline bool IsBlankOrComma(char c) { return IsBlank(c) || c == ','; }

inline std::vector<std::string_view> Words(std::string_view text, std::string_view separators = BLANKS) {
  std::vector<std::string_view> words;
  for (std::string_view word; !(word = TakeWord(text, separators)).empty();) words.push_back(word);
  return words;
}

// Reads a plain decimal such as "-12.75" exactly as from_chars would: a whole number of at most 15 digits and a power
// of ten up to 10^15 are both exact in a double, so their quotient is the correctly rounded value. Anything else, such
// as an exponent or more digits, is left to the general reading.
inline std::optional<double> ParsePlainDecimal(std::string_view word) {
  constexpr int MAX_DIGITS = 15;
  constexpr std::array<double, 16> POWERS = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  size_t at = 0;
  const bool negative = !word.empty() && word[0] == '-';
  if (negative) ++at;
  uint64_t mantissa = 0;
  int digits = 0;
  int decimals = 0;
  bool point = false;
  for (; at < word.size(); ++at) {
    const char c = word[at];
    if (c >= '0' && c <= '9') {
      if (++digits > MAX_DIGITS) return std::nullopt;
      mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
      decimals += point ? 1 : 0;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0) return std::nullopt;
  const double value = static_cast<double>(mantissa) / POWERS[static_cast<size_t>(decimals)];
  return negative ? -value : value;
}

// Empty unless the whole word is one finite number.
inline std::optional<double> ParseNumber(std::string_view word) {
  if (const auto plain = ParsePlainDecimal(word)) return plain;
  double number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

// For error messages.
inline std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

}  // namespace platform
