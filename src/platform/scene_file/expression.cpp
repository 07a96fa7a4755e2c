#include "platform/scene_file/expression.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

#include "platform/geometry.h"
#include "platform/scene_file/words.h"

namespace platform {
namespace {

constexpr int MAX_DEPTH = 50;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsWordPart(char c) { return IsLetter(c) || (c >= '0' && c <= '9') || c == '.'; }

const std::string* Find(const Variables& variables, std::string_view name) {
  const auto found =
      std::find_if(variables.rbegin(), variables.rend(), [&](auto& entry) { return entry.first == name; });
  return found == variables.rend() ? nullptr : &found->second;
}

class Arithmetic {
 public:
  Arithmetic(std::string_view text, const Variables& variables) : text_(text), rest_(text), variables_(variables) {}

  double Evaluate() {
    const double value = Sum();
    if (!rest_.empty()) Fail("cannot read " + Quoted(rest_));
    if (!std::isfinite(value)) Fail("the result is no number");
    return value;
  }

 private:
  [[noreturn]] void Fail(const std::string& reason) const {
    throw std::invalid_argument("in {" + std::string(text_) + "}: " + reason);
  }

  bool Take(char sign) {
    size_t blanks = 0;
    while (blanks < rest_.size() && IsBlank(rest_[blanks])) ++blanks;
    rest_.remove_prefix(blanks);
    if (!rest_.starts_with(sign)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  double Sum() {
    for (double value = Product();;) {
      if (Take('+')) {
        value += Product();
      } else if (Take('-')) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  double Product() {
    for (double value = Factor();;) {
      if (Take('*')) {
        value *= Factor();
      } else if (Take('/')) {
        value /= Factor();
      } else if (Take('%')) {
        value = std::fmod(value, Factor());
      } else {
        return value;
      }
    }
  }

  double Bracketed() {
    if (++depth_ > MAX_DEPTH) Fail("too many brackets");
    const double value = Sum();
    if (!Take(')')) Fail("')' is missing");
    --depth_;
    return value;
  }

  double Factor() {
    double sign = 1;
    while (Take('-')) sign = -sign;
    return sign * (Take('(') ? Bracketed() : Term());
  }

  double Term() {
    size_t length = 0;
    while (length < rest_.size() && IsWordPart(rest_[length])) ++length;
    const std::string_view word = rest_.substr(0, length);
    rest_.remove_prefix(length);
    if (word.empty()) Fail("a number or variable is missing");
    // A word that starts with a letter can only read as infinity or not-a-number, which are no numbers here.
    if (!IsLetter(word[0])) {
      if (const auto number = ParseNumber(word)) return *number;
    }
    if (Take('(')) {
      if (word == "floor") return std::floor(Bracketed());
      if (word == "sin") return std::sin(Bracketed());
      if (word == "cos") return std::cos(Bracketed());
      Fail("unknown function " + Quoted(word));
    }
    if (const std::string* value = Find(variables_, word)) {
      if (const auto number = ParseNumber(*value)) return *number;
      Fail(Quoted(word) + " is " + Quoted(*value) + ", not a number");
    }
    if (word == "pi") return PI;
    Fail("unknown variable " + Quoted(word));
  }

  std::string_view text_;
  std::string_view rest_;
  const Variables& variables_;
  int depth_ = 0;
};

// Whole numbers come out without a fraction, so that they can be part of a name.
std::string Format(double number) {
  constexpr int DIGITS = 12;
  constexpr double NOISE = 1e-9;  // as in sin(pi)
  // Twelve significant digits show every whole number below this without an exponent, as whole numbers print.
  constexpr double WHOLE_LIMIT = 1e12;
  std::array<char, 32> buffer;
  if (std::abs(number) < NOISE) return "0";
  if (std::abs(number) < WHOLE_LIMIT && number == std::floor(number)) {
    const auto result = std::to_chars(buffer.begin(), buffer.end(), static_cast<int64_t>(number));
    return {buffer.data(), result.ptr};
  }
  const auto result = std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::general, DIGITS);
  return {buffer.data(), result.ptr};
}

}  // namespace

std::string Substitute(std::string_view text, const Variables& variables) {
  std::string result;
  result.reserve(text.size());
  for (size_t open; (open = text.find('{')) != text.npos;) {
    const size_t close = text.find('}', open);
    if (close == text.npos) throw std::invalid_argument("'{' is not closed");
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    const std::string* value = Find(variables, inside);
    result += text.substr(0, open);
    result += value ? *value : Format(Arithmetic(inside, variables).Evaluate());
    text.remove_prefix(close + 1);
  }
  result += text;
  return result;
}

}  // namespace platform
