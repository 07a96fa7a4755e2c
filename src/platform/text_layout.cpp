#include "platform/text_layout.h"

#include "platform/utf8.h"

#include <algorithm>
#include <charconv>

namespace platform {
namespace {

constexpr std::string_view COLOR_START = "[color=#";
constexpr std::string_view COLOR_END = "[/color]";
constexpr size_t COLOR_DIGITS = 6;
// A text that is given its own measured width to wrap at stays on one line.
constexpr double WRAP_TOLERANCE = 0.01;

// A text without its markup.
struct PlainText {
  struct Tint {
    size_t from = 0;
    std::optional<Color> color;
  };

  std::string text;
  std::vector<Tint> tints{{}};  // each lasts until the next
};

std::optional<Color> ColorTagAt(std::string_view text) {
  const size_t end = COLOR_START.size() + COLOR_DIGITS;
  if (!text.starts_with(COLOR_START) || text.size() <= end || text[end] != ']') return std::nullopt;
  unsigned rgb = 0;
  if (std::from_chars(&text[COLOR_START.size()], &text[end], rgb, 16).ptr != &text[end]) return std::nullopt;
  return Color{(rgb >> 16) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0};
}

// Tags may nest. What is not a well-formed tag is shown as it stands.
PlainText ResolveMarkup(std::string_view text) {
  PlainText plain;
  std::vector<std::optional<Color>> open{std::nullopt};
  while (!text.empty()) {
    if (const auto color = ColorTagAt(text)) {
      open.push_back(color);
      text.remove_prefix(COLOR_START.size() + COLOR_DIGITS + 1);
    } else if (open.size() > 1 && text.starts_with(COLOR_END)) {
      open.pop_back();
      text.remove_prefix(COLOR_END.size());
    } else {
      if (open.back() != plain.tints.back().color) plain.tints.push_back({plain.text.size(), open.back()});
      plain.text += text.front();
      text.remove_prefix(1);
    }
  }
  return plain;
}

// The bytes of a paragraph that go on its first line: whole words, or else as much of the first word as fits.
size_t FirstLineLength(std::string_view paragraph, const TextStyle& style, FontMetrics& metrics) {
  const auto fits = [&](size_t length) {
    return metrics.Width(paragraph.substr(0, length), style.font) <= style.wrap_width + WRAP_TOLERANCE;
  };
  if (style.wrap_width <= 0 || paragraph.empty()) return paragraph.size();

  size_t length = 0;
  while (length < paragraph.size()) {
    const size_t word_end = std::min(paragraph.find(' ', paragraph.find_first_not_of(' ', length)), paragraph.size());
    if (!fits(word_end)) break;
    length = word_end;
  }
  if (length > 0) return length;

  length = NextCharacter(paragraph, 0);
  while (length < paragraph.size() && fits(NextCharacter(paragraph, length))) length = NextCharacter(paragraph, length);
  // A path wider than the line is cut after one of its separators where it can be, not within a name.
  if (const size_t slash = paragraph.substr(0, length).find_last_of('/');
      slash != std::string_view::npos && slash > 0) {
    return slash + 1;
  }
  return length;
}

std::vector<std::string_view> BreakLines(std::string_view text, const TextStyle& style, FontMetrics& metrics) {
  std::vector<std::string_view> lines;
  for (size_t start = 0; start <= text.size();) {
    std::string_view paragraph = text.substr(start, text.find('\n', start) - start);
    start += paragraph.size() + 1;
    do {
      lines.push_back(paragraph.substr(0, FirstLineLength(paragraph, style, metrics)));
      paragraph.remove_prefix(std::min(paragraph.find_first_not_of(' ', lines.back().size()), paragraph.size()));
    } while (!paragraph.empty());
  }
  return lines;
}

// The share of the text's width or height that lies before the object's position.
double ShareBefore(Align align) { return align == Align::Left ? 0 : align == Align::Centre ? 0.5 : 1; }
double ShareBefore(VerticalAlign align) {
  return align == VerticalAlign::Top ? 0 : align == VerticalAlign::Middle ? 0.5 : 1;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, FontMetrics& metrics) {
  const PlainText plain = ResolveMarkup(text);
  if (plain.text.empty()) return {};
  const std::vector<std::string_view> lines = BreakLines(plain.text, style, metrics);
  const double line_height = metrics.LineHeight(style.font);

  TextLayout layout;
  layout.bounds.h = lines.size() * line_height;
  layout.bounds.y = -layout.bounds.h * ShareBefore(style.valign);
  double top = layout.bounds.y;
  for (const std::string_view line : lines) {
    const double width = metrics.Width(line, style.font), left = -width * ShareBefore(style.align);
    const size_t start = line.data() - plain.text.data(), end = start + line.size();
    for (size_t i = 0; i < plain.tints.size(); ++i) {
      const size_t from = std::max(start, plain.tints[i].from);
      const size_t to = i + 1 < plain.tints.size() ? std::min(end, plain.tints[i + 1].from) : end;
      if (from >= to) continue;
      const double indent = from == start ? 0 : metrics.Width(line.substr(0, from - start), style.font);
      layout.runs.push_back({plain.text.substr(from, to - from), {left + indent, top}, plain.tints[i].color});
    }
    layout.bounds.w = std::max(layout.bounds.w, width);
    top += line_height;
  }
  layout.bounds.x = -layout.bounds.w * ShareBefore(style.align);
  return layout;
}

const TextLayout& LaidText::get() const {
  if (!laid_) laid_ = LayOutText(text_, style_, *metrics_);
  return *laid_;
}

}  // namespace platform
