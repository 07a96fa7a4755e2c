/*
 * Turns the attribute texts of one XML element into typed values, and throws a LoadError with file
 * and line when one does not fit. The readers come down to Text, which rules out most absent names
 * by a bit mask, and then to Find, which marks the attribute as asked for. RejectUnknown goes by
 * those marks, so it has to run after the reads. Numbers splits the numeric lists and ParseColor
 * reads a single colour; the other readers add their own limits on count and range.
 */
#include "platform/scene_file/attributes.h"

#include <algorithm>
#include <array>

#include "platform/load_error.h"
#include "platform/scene_file/words.h"

namespace platform {
namespace {

// asked_ has 64 bits, one for each attribute by position, and shifting by 64 or more would be
// undefined.
constexpr size_t MAX_ATTRIBUTES = 64;
// Also keeps the cast in Count within the range of an int.
constexpr double MAX_COUNT = 1e6;

std::optional<Color> ParseHex(std::string_view digits) {
  uint32_t bits = 0;
  const char* end = digits.data() + digits.size();
  // Parsing must use up all the digits: "12345g" stops before the end and is refused.
  if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, bits, 16).ptr != end) {
    return std::nullopt;
  }
  // Six digits get an opaque alpha: ff8000 becomes ff8000ff, which gives red 1, green 128 / 255,
  // blue 0 and alpha 1.
  if (digits.size() == 6) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return (bits >> shift & 0xff) / 255.0; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

// Keeps references to the element and the source, so both must outlive this object, as the element
// must outlive the views that Text returns.
Attributes::Attributes(const XmlElement& element, const Source& source) : element_(element), source_(source) {
  if (element.attributes.size() > MAX_ATTRIBUTES) Fail("too many attributes");
  for (const XmlAttribute& attribute : element.attributes) names_ |= NameBit(attribute.name);
}

void Attributes::Fail(const std::string& reason) const { throw LoadError(source_.file, element_.line, reason); }

void Attributes::Expected(std::string_view name, std::string_view what) const {
  // Dereferences the attribute, so this may be called only for one that is present.
  Fail(Quoted(name) + " must be " + std::string(what) + ", not " + Quoted(*element_.Attribute(name)));
}

void Attributes::RejectUnknown() const {
  for (size_t i = 0; i < element_.attributes.size(); ++i) {
    // With three attributes and asked_ at binary 101, the second one is reported.
    if (!(asked_ >> i & 1)) Fail("<" + element_.name + "> has no attribute " + Quoted(element_.attributes[i].name));
  }
}

void Attributes::RejectChildren() const {
  if (!element_.children.empty()) Fail("<" + element_.name + "> cannot hold <" + element_.children[0].name + ">");
}

std::optional<std::string_view> Attributes::Find(std::string_view name) {
  for (size_t i = 0; i < element_.attributes.size(); ++i) {
    const XmlAttribute& attribute = element_.attributes[i];
    // Most names differ in their length or first letter, which settles it without a call.
    if (attribute.name.size() != name.size() || (!name.empty() && attribute.name[0] != name[0]) ||
        attribute.name != name) {
      continue;
    }
    // Marked before the value is looked at, so an attribute that was read but is empty counts as
    // absent without being rejected as unknown.
    asked_ |= uint64_t{1} << i;
    if (!attribute.value.empty()) return attribute.value;
  }
  return std::nullopt;
}

std::optional<int> Attributes::IndexAmong(std::string_view name, std::initializer_list<std::string_view> names) {
  const auto text = Text(name);
  if (!text) return std::nullopt;
  // The position in the list is what Choice casts to its enum, so the order of the names decides
  // the result.
  if (const auto found = std::ranges::find(names, *text); found != names.end()) return found - names.begin();
  std::string choices = "one of";
  for (const std::string_view choice : names) choices += " " + std::string(choice);
  Expected(name, choices);
}

// The index itself is the value: "0" is at 0 and gives false, "1" is at 1 and gives true.
std::optional<bool> Attributes::Flag(std::string_view name) { return Choice<bool>(name, {"0", "1"}); }

size_t Attributes::Numbers(std::string_view name, std::span<double> first) {
  size_t count = 0;
  std::string_view text = Text(name).value_or("");
  for (std::string_view word; !(word = TakeWordBy(text, IsBlankOrComma)).empty(); ++count) {
    const auto number = ParseNumber(word);
    if (!number) Expected(name, "made of numbers");
    // Counts on past the end of `first`, so that callers can tell when there are too many. For "1
    // 2 3" and room for two, it stores 1 and 2 and returns 3, which Point refuses.
    if (count < first.size()) first[count] = *number;
  }
  return count;
}

std::vector<double> Attributes::Numbers(std::string_view name) {
  std::vector<double> numbers;
  std::string_view text = Text(name).value_or("");
  // A number takes at least one character, and a separator stands between two of them, so "1 2 3"
  // with its 5 characters holds at most (5 + 1) / 2 = 3.
  numbers.reserve((text.size() + 1) / 2);
  for (std::string_view word; !(word = TakeWordBy(text, IsBlankOrComma)).empty();) {
    const auto number = ParseNumber(word);
    if (!number) Expected(name, "made of numbers");
    numbers.push_back(*number);
  }
  return numbers;
}

std::optional<double> Attributes::Number(std::string_view name) {
  const auto text = Text(name);
  if (!text) return std::nullopt;
  const auto number = ParseNumber(*text);
  if (!number) Expected(name, "a number");
  return number;
}

std::optional<double> Attributes::Positive(std::string_view name) {
  const auto number = Number(name);
  if (number && (*number <= 0 || *number > MAX_COUNT)) Expected(name, "above 0, and at most a million");
  return number;
}

std::optional<int> Attributes::Count(std::string_view name) {
  const auto number = Number(name);
  if (!number) return std::nullopt;
  // The range is checked before the cast, and comparing with the floor refuses fractions such as
  // 2.5.
  if (*number < 0 || *number > MAX_COUNT || *number != std::floor(*number)) Expected(name, "a whole number from 0");
  return static_cast<int>(*number);
}

std::optional<double> Attributes::Angle(std::string_view name) {
  constexpr std::string_view DEGREES = "deg";
  const auto text = Text(name);
  // Without the suffix the number is returned as written, that is in radians; "90deg" gives PI /
  // 2. An absent attribute goes this way too and gives nothing.
  if (!text || !text->ends_with(DEGREES)) return Number(name);
  const auto degrees = ParseNumber(text->substr(0, text->size() - DEGREES.size()));
  if (!degrees) Expected(name, "an angle");
  return *degrees * PI / 180;
}

std::optional<Vec2> Attributes::Point(std::string_view name) {
  std::array<double, 2> numbers{};
  const size_t count = Numbers(name, numbers);
  if (count == 0) return std::nullopt;
  if (count != 2) Expected(name, "\"x y\"");
  return Vec2{numbers[0], numbers[1]};
}

std::optional<Vec2> Attributes::Size(std::string_view name) {
  std::array<double, 2> numbers{};
  const size_t count = Numbers(name, numbers);
  if (count == 0) return std::nullopt;
  if (count > 2) Expected(name, "one number or two");
  // One number fills both places: "5" gives 5 and 5, "5 7" gives 5 and 7. The check for 0 has to
  // come first, as count - 1 would wrap around.
  return Vec2{numbers[0], numbers[count - 1]};
}

std::optional<Rect> Attributes::Area(std::string_view name) {
  std::array<double, 4> numbers{};
  const size_t count = Numbers(name, numbers);
  if (count == 0) return std::nullopt;
  // One or two numbers are a size and go to Rect::Around with a zero point; a single one serves as
  // both width and height. Three numbers fit neither form and fail below.
  if (count <= 2) return Rect::Around({}, {numbers[0], numbers[count - 1]});
  if (count != 4) Expected(name, "\"w h\" or \"x y w h\"");
  return Rect{numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::vector<Vec2> Attributes::Points(std::string_view name) {
  const std::vector<double> numbers = Numbers(name);
  // Commas and blanks separate alike, so "0 0, 10 5" and "0,0 10,5" give the same two points. An
  // odd count would leave an x without its y.
  if (numbers.size() % 2 != 0) Expected(name, "\"x y, x y, ...\"");
  std::vector<Vec2> points;
  points.reserve(numbers.size() / 2);
  for (size_t i = 0; i < numbers.size(); i += 2) points.push_back({numbers[i], numbers[i + 1]});
  return points;
}

// Reads a hex colour or a defined name, with an optional alpha from 0 to 1 after a slash. That
// alpha multiplies the colour's own: "#ff800080/0.5" has 128 / 255 from its digits and ends at
// about 0.25. Without a slash, substr takes the whole word and the factor is 1.
Color Attributes::ParseColor(std::string_view word) const {
  const size_t slash = word.find('/');
  const std::string_view base = word.substr(0, slash);
  std::optional<Color> color;
  if (base.starts_with('#')) {
    color = ParseHex(base.substr(1));
  } else if (const Color* named = source_.definitions.FindColor(base)) {
    color = *named;
  }
  const std::optional<double> alpha = slash == word.npos ? 1.0 : ParseNumber(word.substr(slash + 1));
  if (!color || !alpha || *alpha < 0 || *alpha > 1) Fail("unknown colour " + Quoted(word));
  color->a *= *alpha;
  return *color;
}

std::vector<Color> Attributes::Colors(std::string_view name) {
  std::vector<Color> colors;
  std::string_view text = Text(name).value_or("");
  // Splits at blanks only, unlike Numbers, so a comma stays part of the word and is not a
  // separator.
  for (std::string_view word; !(word = TakeWordBy(text, IsBlank)).empty();) colors.push_back(ParseColor(word));
  return colors;
}

std::optional<Color> Attributes::OneColor(std::string_view name) {
  std::string_view text = Text(name).value_or("");
  // Takes the first word off `text`, so the reads below go on with what follows it.
  const std::string_view word = TakeWordBy(text, IsBlank);
  if (word.empty()) return std::nullopt;
  const Color color = ParseColor(word);
  // A second colour is named, and so checked, before the complaint, as when all are read.
  if (const std::string_view second = TakeWordBy(text, IsBlank); !second.empty()) {
    ParseColor(second);
    for (std::string_view more; !(more = TakeWordBy(text, IsBlank)).empty();) ParseColor(more);
    Expected(name, "one colour");
  }
  return color;
}

}  // namespace platform
