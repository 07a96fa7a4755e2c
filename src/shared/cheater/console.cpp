/*
 * Runs the input line of the cheat panel and the four rows of keys that type into it. A character
 * key types whatever its label shows at that moment, so the labels are the real key map.
 * UpdateLabels sets them from digits_ and shift_, and has to follow each change of either.
 */
#include "shared/cheater/console.h"

#include <array>

#include "shared/cheater/controls.h"
#include "shared/core.h"

namespace {

// The symbols of the four rows of keys. A blank is a key that keeps the label of the scene file.
using Layout = std::array<std::string_view, 4>;
// The four layouts share one shape, and their blanks must stay in the same places: 1,11 deletes,
// 3,1 shifts, 3,9 executes, 4,1 switches the layout and 4,3 is the space bar. Init binds the keys
// from LETTERS alone.
constexpr Layout LETTERS{"qwertyuiop ", "asdfghjkl", " zxcvbnm ", " , ."};
constexpr Layout CAPITALS{"QWERTYUIOP ", "ASDFGHJKL", " ZXCVBNM ", " , ."};
constexpr Layout DIGITS{"1234567890 ", "#/{}()*:\"", " []+=-_; ", " , ."};
constexpr Layout SHIFTED_DIGITS{"1234567890 ", "#\\{}()*:'", " []+=-_; ", " , ."};

void ForEachKey(const Layout& layout, const std::function<void(int row, int column, char symbol)>& visit) {
  for (int row = 0; row < std::ssize(layout); ++row) {
    for (int column = 0; column < std::ssize(layout[row]); ++column) visit(row + 1, column + 1, layout[row][column]);
  }
}

}  // namespace

void Console::Init() {
  ForEachKey(LETTERS, [this](int row, int column, char) {
    BindControl(*this, KeyPart("spr", row, column), [this, row, column] { Type(KeyPart("txt", row, column).text()); });
  });
  // The loop above has also bound these special keys, which gives them their hover. Their own
  // presses must be set after it, or they would type their labels.
  KeyPart("spr", 1, 11).OnPress([this] { Backspace(); });
  KeyPart("spr", 3, 1).OnPress([this] {
    shift_ = !shift_;
    UpdateLabels();
  });
  KeyPart("spr", 3, 9).OnPress([this] { ConsoleDown(); });
  KeyPart("spr", 4, 1).OnPress([this] { Switch(); });
  KeyPart("spr", 4, 3).OnPress([this] { Type(" "); });

  line().On(Trigger::Entered, [this] { ConsoleDown(); });
  BindControl(*this, obj("spr_cheater_console_clear"), [this] { line().SetRawText(""); });
  const auto toggle = [this] { ShowKeyboard(!obj("cheater_console_keyboard_keys").visible()); };
  BindControl(*this, obj("spr_cheater_console_keyboard"), toggle, BUTTON_RED);
}

void Console::ShowKeyboard(bool shown) {
  obj("cheater_console_keyboard_keys").SetVisible(shown).SetInput(shown);
  // Showing and hiding both go back to small letters, so the keyboard opens the same way each
  // time.
  digits_ = shift_ = false;
  UpdateLabels();
}

void Console::UpdateLabels() {
  const Layout& layout = digits_ ? (shift_ ? SHIFTED_DIGITS : DIGITS) : (shift_ ? CAPITALS : LETTERS);
  ForEachKey(layout, [this](int row, int column, char symbol) {
    if (symbol != ' ') KeyPart("txt", row, column).SetRawText(std::string(1, symbol));
  });
  // Names the layout that a press would bring, not the present one.
  KeyPart("txt", 4, 1).SetRawText(digits_ ? "abc" : "123");
}

void Console::Type(std::string_view symbol) {
  line().SetRawText(Join(line().text(), symbol));
  // Shift lasts for one symbol, and a space uses it up as well.
  shift_ = false;
  UpdateLabels();
}

void Console::Backspace() {
  std::string text = line().text();
  while (!text.empty() && (text.back() & 0xc0) == 0x80) text.pop_back();  // the tail of a UTF-8 character
  // For "é", stored as C3 A9, the loop has removed A9 and this removes C3. An ASCII character is
  // taken off here alone.
  if (!text.empty()) text.pop_back();
  line().SetRawText(text);
}

void Console::Switch() {
  digits_ = !digits_;
  shift_ = false;
  UpdateLabels();
}

void Console::ConsoleDown() {
  core().LogTrace("Code executed: " + line().text());
  // The line keeps its text after being executed; the clear button is what empties it.
  ShowKeyboard(false);
}

Obj Console::KeyPart(const char* kind, int row, int column) const {
  return obj(Join(kind, "_cheater_console_keyboard_keys_", row, "_", column));
}
