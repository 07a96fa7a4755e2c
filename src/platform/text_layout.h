#pragma once

#include <optional>
#include <string>
#include <string_view>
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

}  // namespace platform
