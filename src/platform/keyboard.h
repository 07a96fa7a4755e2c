#pragma once

#include <optional>
#include <string_view>

namespace platform {

class Platform;

// Keys are numbered like the desktop's virtual keys; a letter or digit is the code of its capital.
inline constexpr int KEY_BACKSPACE = 8;
inline constexpr int KEY_TAB = 9;
inline constexpr int KEY_RETURN = 13;
inline constexpr int KEY_PAUSE = 19;
inline constexpr int KEY_ESCAPE = 27;
inline constexpr int KEY_SPACE = 32;
inline constexpr int KEY_F1 = 112;
inline constexpr int KEY_F12 = 123;
inline constexpr int KEY_BACK = 166;  // the device's back key
inline constexpr int KEY_PLUS = 187;
inline constexpr int KEY_MINUS = 189;

struct KeyStroke {
  int key = 0;
  bool alt = false;

  friend bool operator==(KeyStroke, KeyStroke) = default;
};

// Reads "q", "7", "f5", "return", "backspace", "back", "alt+f1" and so on, in either case.
std::optional<KeyStroke> KeyFromName(std::string_view name);

// Hands the back end's keys to the focused text-edit field, and to the message bus.
class Keyboard {
 public:
  explicit Keyboard(Platform& platform) : platform_(platform) {}

  // True while a text-edit field on screen has the focus.
  bool IsTyping() const;
  // Appends UTF-8 text to that field, in whole characters and as far as it fits.
  void Type(std::string_view text);
  // Backspace and return go to the field. In a cheat build the keys that it does not use are developer keys.
  void Press(KeyStroke stroke);

 private:
  Platform& platform_;
};

}  // namespace platform
