#pragma once

#include <algorithm>
#include <string_view>

namespace platform {

// False for the bytes that continue a UTF-8 character.
inline bool StartsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

inline size_t CountCharacters(std::string_view text) { return std::ranges::count_if(text, StartsCharacter); }

// Where the character after the one at `at` starts, or the end of the text.
inline size_t NextCharacter(std::string_view text, size_t at) {
  do ++at;
  while (at < text.size() && !StartsCharacter(text[at]));
  return at;
}

}  // namespace platform
