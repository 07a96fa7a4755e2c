/*
 * Works out what a text object shows, and lays it out again when that changes. The setters go
 * through ChangeText, which gives the node's TextState to a small function and calls LayOut only
 * if that function reports a change. LayOut gets the string from ShownText, which looks up ids and
 * fills in parameters. SetFocus goes its own way: it keeps the focused flags in step with the
 * scene's focused handle and lays out nothing.
 */
#include <utility>

#include "platform/platform.h"
#include "platform/scene/scene_core.h"
#include "platform/string_table.h"

namespace platform {
namespace {

// Lives as long as the program, because text() returns a reference into it for objects that have
// no text.
const TextState NO_TEXT;

const TextState& TextOf(const Properties& properties) { return properties.text ? *properties.text : NO_TEXT; }

// In one pass, so that a parameter that itself looks like "#1#" stays as it is.
std::string FillIn(std::string_view pattern, std::span<const std::string> params) {
  std::string filled;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const bool marked = pattern[i] == '#' && i + 2 < pattern.size() && pattern[i + 2] == '#';
    // A character below '0' gives a negative number, which turns into a huge size_t and fails the
    // range check like any index that is too high. With two parameters "#1#" becomes the second
    // one, while "#5#" is copied as it stands.
    const size_t index = marked ? pattern[i + 1] - '0' : params.size();
    if (index < params.size()) {
      filled += params[index];
      // Together with the loop's own step this skips the three characters of the marker.
      i += 2;
    } else {
      filled += pattern[i];
    }
  }
  return filled;
}

std::string ShownText(const Node& node) {
  const TextState& state = TextOf(node);
  // The content of a raw field is returned untouched, so "#0#" typed into it is not taken for a
  // parameter.
  if (node.kind == Kind::TextEdit && state.raw) return state.text;
  if (state.raw || state.text.empty()) return FillIn(state.text, state.params);
  return FillIn(SceneOf(node).platform().strings().Get(state.text), state.params);
}

template <class T, class U>
bool Change(T& field, const U& value) {
  if (field == value) return false;
  field = value;
  return true;
}

bool ChangeSource(TextState& state, std::string_view text, bool raw) {
  const bool changed = Change(state.text, text);
  // Change comes before `changed`, since the other order would skip storing `raw` whenever the
  // text had changed.
  return Change(state.raw, raw) || changed;
}

}  // namespace

void SceneCore::LayOut(Node& node) {
  // Makes a new layout instead of altering the old one, so nodes that share a layout do not affect
  // each other.
  node.text->layout = std::make_shared<const LaidText>(ShownText(node), node.text->style, platform_.fonts());
}

const Obj& Obj::ChangeText(const std::function<bool(TextState&)>& change) const {
  Node* node = Resolve();
  if (!node) return *this;
  if (!node->text) {
    SceneOf(*node).platform().ReportFault("object '" + node->name + "' is not a text");
  } else if (change(*node->text)) {
    SceneOf(*node).LayOut(*node);
  }
  return *this;
}

const std::string& Obj::text() const { return TextOf(Read()).text; }
std::string Obj::shown_text() const { return Resolve() ? ShownText(*node()) : ""; }
double Obj::font_size() const { return TextOf(Read()).style.font.size; }
Color Obj::font_color() const { return TextOf(Read()).style.color; }

const Obj& Obj::SetText(std::string_view text_id) const {
  return ChangeText([&](TextState& state) { return ChangeSource(state, text_id, false); });
}

const Obj& Obj::SetRawText(std::string_view text) const {
  return ChangeText([&](TextState& state) { return ChangeSource(state, text, true); });
}

const Obj& Obj::SetParam(int index, std::string_view text) const {
  // `at` throws for an index outside the parameters, a negative one included.
  return ChangeText([&](TextState& state) { return Change(state.params.at(index), text); });
}

const Obj& Obj::SetFontSize(double size) const {
  return ChangeText([&](TextState& state) { return Change(state.style.font.size, size); });
}

const Obj& Obj::SetFontColor(Color color) const {
  // The colour is part of the style that LaidText is built from, so it needs a new layout as well.
  return ChangeText([&](TextState& state) { return Change(state.style.color, color); });
}

const Obj& Obj::SetAlign(Align align) const {
  return ChangeText([&](TextState& state) { return Change(state.style.align, align); });
}

const Obj& Obj::SetWrapWidth(double width) const {
  return ChangeText([&](TextState& state) { return Change(state.style.wrap_width, width); });
}

const Obj& Obj::SetFocus(bool on) const {
  Node* node = Resolve();
  if (!node || !node->text) return *this;
  Obj& focused = SceneOf(*node).focused;
  // Turning focus off for an object that does not have it must not take it from the one that does.
  // The previous object's flag is cleared before this one's is set, so focusing the same object
  // twice leaves it focused.
  if (on || focused == *this) {
    Node* previous = std::exchange(focused, on ? *this : Obj()).node();
    if (previous && previous->text) previous->text->focused = false;
  }
  node->text->focused = on;
  return *this;
}

}  // namespace platform
