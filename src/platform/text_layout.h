#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/obj.h"

namespace platform {

struct Font {
  double size = 20;
  bool bold = false;
  bool serif = false;
};

// Supplied by the back end, which gives the same answers with and without a window.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  virtual double Width(std::string_view text, const Font& font) = 0;
  virtual double LineHeight(const Font& font) = 0;
};

enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  Font font;
  Color color;
  Align align = Align::Centre;  // which edge of the text lies at the object's position
  VerticalAlign valign = VerticalAlign::Middle;
  double wrap_width = 0;  // 0 breaks only at line feeds
  bool shadow = false;
};

// A stretch of one line in one colour.
struct TextRun {
  std::string text;
  Vec2 top_left;
  std::optional<Color> color;  // from markup; otherwise the style's
};

// In the text object's own coordinates.
struct TextLayout {
  std::vector<TextRun> runs;
  Rect bounds;
};

// Wraps the text and resolves its colour markup, "[color=#rrggbb]...[/color]".
TextLayout LayOutText(std::string_view text, const TextStyle& style, FontMetrics& metrics);

// A text's lines as they stood when it was set, laid out only the first time that they are drawn or measured: most
// lines of a chapter are in rooms that are never shown before the chapter ends, and measuring words is dear. The
// text and the style are kept as they were, so the lines come out as they would have at that moment. Like the scene
// that holds it, it is the game's thread's alone.
class LaidText {
 public:
  LaidText(std::string text, const TextStyle& style, FontMetrics& metrics)
      : text_(std::move(text)), style_(style), metrics_(&metrics) {}

  const TextLayout& get() const;

 private:
  std::string text_;
  TextStyle style_;
  FontMetrics* metrics_;
  mutable std::optional<TextLayout> laid_;
};

}  // namespace platform
