/*
 * Checks line breaking, alignment and colour tags of the text layout against exact whole numbers.
 * Each test passes markup through LayOut, which hands LayOutText a made-up font of fixed sizes,
 * and then reads the runs and bounds that come back.
 */
#include "platform/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace platform {
namespace {

// Every character is 10 wide, and a line 20 high.
class EvenMetrics : public FontMetrics {
 public:
  double Width(std::string_view text, const Font&) override {
    // Skips UTF-8 continuation bytes, so the 12 bytes of "пароль" count as 6 characters and
    // measure 60.
    return 10.0 * std::ranges::count_if(text, [](char byte) { return (byte & 0xc0) != 0x80; });
  }
  double LineHeight(const Font&) override { return 20; }
};

TextLayout LayOut(std::string_view text, const TextStyle& style) {
  EvenMetrics metrics;
  return LayOutText(text, style, metrics);
}

TEST(TextLayout, BreaksLines) {
  const struct {
    const char* text;
    // Zero turns wrapping off: "one two three" is 130 wide and stays on one line.
    double wrap_width;
    const char* runs;
    double height;
  } cases[] = {
      {"", 50, "", 0},
      {"one two three", 0, "one two three|", 20},
      {"one two three", 70, "one two|three|", 40},
      {"one   two", 50, "one|two|", 40},
      {"one\n\ntwo", 0, "one|two|", 60},
      {"a пароль", 40, "a|паро|ль|", 60},
      {"ab", 1, "a|b|", 40},
      {"in /ab/cd/ef", 50, "in|/ab/|cd/ef|", 60},
      {"[color=#ff0000]one[/color] two", 70, "one| two|", 20},
      {"[color=#red]a[/color]", 0, "[color=#red]a[/color]|", 20},
  };
  for (const auto& c : cases) {
    const TextLayout layout = LayOut(c.text, {.wrap_width = c.wrap_width});
    std::string runs;
    // Runs are joined with a bar after each, so an empty line shows only in the height:
    // "one\n\ntwo" has two runs but is 60 high.
    for (const TextRun& run : layout.runs) runs += run.text + "|";
    EXPECT_EQ(runs, c.runs) << c.text;
    EXPECT_EQ(layout.bounds.h, c.height) << c.text;
  }
}

TEST(TextLayout, AlignsEachLineAtTheOrigin) {
  const TextLayout centred = LayOut("abcd\nab", {});
  // The default style centres the block, 40 wide and 40 high, on the origin; the second line is 20
  // wide, so it starts at -10.
  EXPECT_EQ(centred.bounds, (Rect{-20, -20, 40, 40}));
  EXPECT_EQ(centred.runs.at(1).top_left, (Vec2{-10, 0}));

  const TextLayout corner = LayOut("abcd\nab", {.align = Align::Right, .valign = VerticalAlign::Bottom});
  EXPECT_EQ(corner.bounds, (Rect{-40, -40, 40, 40}));
  EXPECT_EQ(corner.runs.at(1).top_left, (Vec2{-20, -20}));
}

TEST(TextLayout, ColoursNestAndRunOnAcrossLines) {
  // Tags take no width. "abc" fills 30 of 40, so "def" moves down whole, though a tag splits it,
  // and "f" lands at x 20 after "de".
  const TextLayout layout = LayOut("a[color=#ff0000]b[color=#0000ff]c[/color] de[/color]f",
                                   {.align = Align::Left, .valign = VerticalAlign::Top, .wrap_width = 40});
  std::vector<std::optional<Color>> colors;
  for (const TextRun& run : layout.runs) colors.push_back(run.color);
  const Color red{1, 0, 0}, blue{0, 0, 1};
  ASSERT_EQ(colors, (std::vector<std::optional<Color>>{{}, red, blue, red, {}}));
  EXPECT_EQ(layout.runs.back().top_left, (Vec2{20, 20}));
}

}  // namespace
}  // namespace platform
