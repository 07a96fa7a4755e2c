/*
 * Turns key names into strokes, and typed text and key presses into edits of the focused text
 * field or messages on the bus. IsTyping decides between them: while it holds, Type and Press work
 * on the field, except that function keys and the back key pass it by. Otherwise Type does
 * nothing, and Press posts developer keys if cheats are on.
 */
#include "platform/keyboard.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/message_bus.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/scene/hit_test.h"
#include "platform/scene/scene_core.h"
#include "platform/scene_graph.h"
#include "platform/utf8.h"

namespace platform {
namespace {

constexpr std::pair<std::string_view, int> NAMED_KEYS[] = {
    {"BACKSPACE", KEY_BACKSPACE}, {"TAB", KEY_TAB},       {"RETURN", KEY_RETURN}, {"ENTER", KEY_RETURN},
    {"PAUSE", KEY_PAUSE},         {"ESCAPE", KEY_ESCAPE}, {"SPACE", KEY_SPACE},   {"BACK", KEY_BACK},
    {"PLUS", KEY_PLUS},           {"MINUS", KEY_MINUS}};

std::optional<int> KeyCode(std::string_view name) {
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) return name[0];
  for (int key = KEY_F1; key <= KEY_F12; ++key) {
    if (name == "F" + std::to_string(key - KEY_F1 + 1)) return key;
  }
  for (const auto& [known, key] : NAMED_KEYS) {
    if (name == known) return key;
  }
  return std::nullopt;
}

// The length in bytes of the printable character that the text starts with; 0 when it starts with none.
size_t PrintableLength(std::string_view text) {
  // The text must not be empty; the loop in Type makes sure of that.
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return lead >= ' ' && lead != 0x7f;
  if (lead < 0xc2 || lead > 0xf4) return 0;
  const size_t length = lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
  // A character that is cut short, or broken off by the start of another, counts as none. The
  // bytes C3 A9 give 2.
  return length <= text.size() && std::ranges::none_of(text.substr(1, length - 1), StartsCharacter) ? length : 0;
}

void Edit(SceneCore& scene, const std::string& text) {
  // A backspace in an empty field changes nothing and so fires nothing.
  if (text != scene.focused.text()) scene.Fire(scene.focused.SetRawText(text), Trigger::Edited);
}

}  // namespace

std::optional<KeyStroke> KeyFromName(std::string_view name) {
  constexpr std::string_view ALT = "ALT+";
  std::string upper(name);
  for (char& letter : upper) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  const bool alt = upper.starts_with(ALT);
  const std::optional<int> key = KeyCode(std::string_view(upper).substr(alt ? ALT.size() : 0));
  return key ? std::optional(KeyStroke{*key, alt}) : std::nullopt;
}

bool Keyboard::IsTyping() const {
  const Node* field = platform_.scene().core().focused.node();
  return field && field->text && field->text->focused && TakesInput(*field);
}

void Keyboard::Type(std::string_view text) {
  if (!IsTyping()) return;
  SceneCore& scene = platform_.scene().core();
  const int limit = scene.focused.node()->text->max_length;
  std::string typed = scene.focused.text();
  // The limit counts characters, not bytes, and 0 means that there is none.
  while (!text.empty() && (limit == 0 || std::ranges::count_if(typed, StartsCharacter) < limit)) {
    const size_t length = PrintableLength(text);
    typed += text.substr(0, length);
    // What cannot be printed has length 0: nothing is added, but one byte is still dropped, or the
    // loop would not end. An "a", a tab and a "b" add "ab".
    text.remove_prefix(std::max<size_t>(length, 1));
  }
  Edit(scene, typed);
}

void Keyboard::Press(KeyStroke stroke) {
  SceneCore& scene = platform_.scene().core();
  const auto post = [&](const auto& message) { scene.Call([&] { platform_.bus().Send(message); }); };
  // These reach the developer messages even while a field has the focus.
  const bool function_key = stroke.key == KEY_PAUSE || (stroke.key >= KEY_F1 && stroke.key <= KEY_F12);

  if (stroke.key == KEY_BACK) {
    post(BackKeyPressed{});
  } else if (IsTyping() && !function_key) {
    if (stroke.key == KEY_RETURN) scene.Fire(scene.focused, Trigger::Entered);
    if (stroke.key == KEY_BACKSPACE) {
      std::string typed = scene.focused.text();
      while (!typed.empty() && !StartsCharacter(typed.back())) typed.pop_back();
      // The loop above has taken the trailing bytes, and this takes the lead byte, so a character
      // of two bytes goes as a whole.
      if (!typed.empty()) typed.pop_back();
      Edit(scene, typed);
    }
  } else if (platform_.info().cheats) {
    if (stroke == KeyStroke{KEY_F1, true}) post(CheatPanelChord{});
    // With Alt held, the chord above is all that can be posted.
    if (stroke.alt) return;
    post(DeveloperKey{stroke.key});
    post(CheatPanelKey{stroke.key});
  }
}

}  // namespace platform
