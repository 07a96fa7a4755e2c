#pragma once

#include <array>
#include <string>
#include <string_view>

namespace platform {

enum class Cursor { Null, Default, Loupe, Get, Hand, Use, Down, Up, Left, Right, Finger, DialogCharacter };
constexpr auto EnumNames(Cursor) {
  return std::array{"null", "default", "loupe", "get",   "hand",   "use",
                    "down", "up",      "left",  "right", "finger", "dialog_character"};
}

// Shown in place of a cursor's picture when that cannot be used, or when the player prefers the system's cursors.
enum class SystemCursor { None, Arrow, Hand, Help, Move, UpArrow };

struct CursorLook {
  std::string picture;  // a resource path; empty for no picture
  SystemCursor fallback = SystemCursor::Arrow;
};

// The game registers its cursors and sets the current one; the back end reads look(current()) each frame.
class CursorManager {
 public:
  void Register(Cursor cursor, std::string_view picture, SystemCursor fallback) {
    looks_[static_cast<size_t>(cursor)] = {std::string(picture), fallback};
  }
  void Set(Cursor cursor) { current_ = cursor; }

  Cursor current() const { return current_; }
  const CursorLook& look(Cursor cursor) const { return looks_[static_cast<size_t>(cursor)]; }

 private:
  std::array<CursorLook, EnumNames(Cursor{}).size()> looks_;
  Cursor current_ = Cursor::Default;
};

}  // namespace platform
