#include "platform/scene_file/expression.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "platform/geometry.h"
#include "platform/scene_file/words.h"
#include "platform/string_map.h"

namespace platform {
namespace {

constexpr int MAX_DEPTH = 50;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsWordPart(char c) { return IsLetter(c) || (c >= '0' && c <= '9') || c == '.'; }

const Variable* Find(const Variables& variables, std::string_view name) {
  const auto found =
      std::find_if(variables.rbegin(), variables.rend(), [&](const Variable& entry) { return entry.name == name; });
  return found == variables.rend() ? nullptr : &*found;
}

// Passes over blanks, and then over the sign if it comes next; the blanks go either way.
bool TakeSign(std::string_view& rest, char sign) {
  size_t blanks = 0;
  while (blanks < rest.size() && IsBlank(rest[blanks])) ++blanks;
  rest.remove_prefix(blanks);
  if (!rest.starts_with(sign)) return false;
  rest.remove_prefix(1);
  return true;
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

  bool Take(char sign) { return TakeSign(rest_, sign); }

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
    if (const Variable* variable = Find(variables_, word)) {
      if (variable->number) return *variable->number;
      Fail(Quoted(word) + " is " + Quoted(variable->value) + ", not a number");
    }
    if (word == "pi") return PI;
    Fail("unknown variable " + Quoted(word));
  }

  std::string_view text_;
  std::string_view rest_;
  const Variables& variables_;
  int depth_ = 0;
};

// A sum as steps on a stack, in the order in which Arithmetic works out its parts, so that a variable that is missing
// or no number is found in the same order. Only a text that reads without a mistake gets steps: the mistakes are left
// to Arithmetic, which names them.
struct Step {
  enum class Op : uint8_t { Number, Variable, Negate, Add, Subtract, Multiply, Divide, Remainder, Floor, Sin, Cos };
  Op op;
  double number = 0;
  std::string name;  // of a variable
};
using Steps = std::vector<Step>;

class Compiler {
 public:
  // A sum has about a step for every three characters.
  explicit Compiler(std::string_view text) : rest_(text) { steps_.reserve(text.size() / 3 + 1); }

  std::optional<Steps> Compile() {
    if (!Sum() || !rest_.empty()) return std::nullopt;
    return std::move(steps_);
  }

 private:
  bool Take(char sign) { return TakeSign(rest_, sign); }

  void Emit(Step::Op op) { steps_.push_back({.op = op}); }

  bool Sum() {
    if (!Product()) return false;
    for (;;) {
      if (Take('+')) {
        if (!Product()) return false;
        Emit(Step::Op::Add);
      } else if (Take('-')) {
        if (!Product()) return false;
        Emit(Step::Op::Subtract);
      } else {
        return true;
      }
    }
  }

  bool Product() {
    if (!Factor()) return false;
    for (;;) {
      Step::Op op{};
      if (Take('*')) {
        op = Step::Op::Multiply;
      } else if (Take('/')) {
        op = Step::Op::Divide;
      } else if (Take('%')) {
        op = Step::Op::Remainder;
      } else {
        return true;
      }
      if (!Factor()) return false;
      Emit(op);
    }
  }

  bool Bracketed() {
    if (++depth_ > MAX_DEPTH) return false;
    if (!Sum() || !Take(')')) return false;
    --depth_;
    return true;
  }

  bool Factor() {
    bool negative = false;
    while (Take('-')) negative = !negative;
    if (!(Take('(') ? Bracketed() : Term())) return false;
    if (negative) Emit(Step::Op::Negate);
    return true;
  }

  bool Term() {
    size_t length = 0;
    while (length < rest_.size() && IsWordPart(rest_[length])) ++length;
    const std::string_view word = rest_.substr(0, length);
    rest_.remove_prefix(length);
    if (word.empty()) return false;
    if (!IsLetter(word[0])) {
      if (const auto number = ParseNumber(word)) {
        steps_.push_back({.op = Step::Op::Number, .number = *number});
        return true;
      }
    }
    if (Take('(')) {
      Step::Op op{};
      if (word == "floor") {
        op = Step::Op::Floor;
      } else if (word == "sin") {
        op = Step::Op::Sin;
      } else if (word == "cos") {
        op = Step::Op::Cos;
      } else {
        return false;
      }
      if (!Bracketed()) return false;
      Emit(op);
      return true;
    }
    steps_.push_back({.op = Step::Op::Variable, .name = std::string(word)});
    return true;
  }

  std::string_view rest_;
  Steps steps_;
  int depth_ = 0;
};

double Run(const Steps& steps, std::string_view text, const Variables& variables) {
  const auto fail = [text](const std::string& reason) {
    throw std::invalid_argument("in {" + std::string(text) + "}: " + reason);
  };
  std::array<double, MAX_DEPTH * 2 + 8> fixed;
  std::vector<double> grown;
  double* stack = fixed.data();
  if (steps.size() > fixed.size()) {
    grown.resize(steps.size());
    stack = grown.data();
  }
  size_t top = 0;  // the stack holds stack[0] to stack[top - 1]
  for (const Step& step : steps) {
    switch (step.op) {
      case Step::Op::Number:
        stack[top++] = step.number;
        break;
      case Step::Op::Variable: {
        if (const Variable* variable = Find(variables, step.name)) {
          if (!variable->number) fail(Quoted(step.name) + " is " + Quoted(variable->value) + ", not a number");
          stack[top++] = *variable->number;
        } else if (step.name == "pi") {
          stack[top++] = PI;
        } else {
          fail("unknown variable " + Quoted(step.name));
        }
        break;
      }
      case Step::Op::Negate:
        stack[top - 1] = -1.0 * stack[top - 1];
        break;
      case Step::Op::Floor:
        stack[top - 1] = std::floor(stack[top - 1]);
        break;
      case Step::Op::Sin:
        stack[top - 1] = std::sin(stack[top - 1]);
        break;
      case Step::Op::Cos:
        stack[top - 1] = std::cos(stack[top - 1]);
        break;
      default: {
        const double right = stack[--top];
        double& left = stack[top - 1];
        if (step.op == Step::Op::Add) left += right;
        if (step.op == Step::Op::Subtract) left -= right;
        if (step.op == Step::Op::Multiply) left *= right;
        if (step.op == Step::Op::Divide) left /= right;
        if (step.op == Step::Op::Remainder) left = std::fmod(left, right);
      }
    }
  }
  const double value = stack[0];
  if (!std::isfinite(value)) fail("the result is no number");
  return value;
}

// Twelve significant digits, as to_chars gives them for numbers from 1e-4 to 1e12 whose last digit is plain to see;
// nothing for others. Reading a number and rounding it that way costs a few multiplications, where to_chars works
// out every digit exactly.
bool AppendFixed(double number, std::string& out) {
  constexpr std::array<double, 16> POWERS = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  constexpr int DIGITS = 12;
  constexpr double LOWEST = 1e11, LIMIT = 1e12;  // the twelve digits as a whole number
  // The product below is off by less than 1e-4, so a fraction this far from a half rounds as the exact one would.
  constexpr double CLEAR = 1e-3;
  const double size = std::abs(number);
  if (!(size >= 1e-4 && size < LIMIT)) return false;
  // The number of digits after the point among the twelve; the logarithm can be one off either way.
  int shift = std::clamp(DIGITS - 1 - static_cast<int>(std::floor(std::log10(size))), 0, 15);
  if (shift < 15 && size * POWERS[static_cast<size_t>(shift)] < LOWEST) ++shift;
  if (shift > 0 && size * POWERS[static_cast<size_t>(shift)] >= LIMIT) --shift;
  const double scaled = size * POWERS[static_cast<size_t>(shift)];
  const double whole = std::floor(scaled);
  const double fraction = scaled - whole;
  if (scaled < LOWEST || scaled >= LIMIT || std::abs(fraction - 0.5) < CLEAR) return false;
  const double rounded = fraction > 0.5 ? whole + 1 : whole;
  if (rounded >= LIMIT) return false;

  std::array<char, DIGITS> digits;
  std::to_chars(digits.data(), digits.data() + DIGITS, static_cast<uint64_t>(rounded));
  const auto point = static_cast<size_t>(std::max(DIGITS - shift, 0));  // the digits before it
  size_t used = DIGITS;                                                 // without the zeros that end the fraction
  while (used > point && digits[used - 1] == '0') --used;

  if (number < 0) out += '-';
  const std::string_view all(digits.data(), used);
  if (point > 0) {
    out += all.substr(0, point);
    if (used > point) (out += '.') += all.substr(point);
  } else {
    out += "0.";
    out.append(static_cast<size_t>(shift - DIGITS), '0');
    out += all;
  }
  return true;
}

// Whole numbers come out without a fraction, so that they can be part of a name.
void AppendNumber(double number, std::string& out) {
  constexpr int DIGITS = 12;
  constexpr double NOISE = 1e-9;  // as in sin(pi)
  // Twelve significant digits show every whole number below this without an exponent, as whole numbers print.
  constexpr double WHOLE_LIMIT = 1e12;
  std::array<char, 32> buffer;
  if (std::abs(number) < NOISE) {
    out += '0';
    return;
  }
  if (std::abs(number) < WHOLE_LIMIT && number == std::floor(number)) {
    const auto result = std::to_chars(buffer.begin(), buffer.end(), static_cast<int64_t>(number));
    out.append(buffer.data(), result.ptr);
    return;
  }
  if (AppendFixed(number, out)) return;
  const auto result = std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::general, DIGITS);
  out.append(buffer.data(), result.ptr);
}

}  // namespace

Variable::Variable(std::string_view name, std::string value)
    : name(name), value(std::move(value)), number(ParseNumber(this->value)) {}

struct Sums::Read {
  StringMap<std::optional<Steps>> texts;
};

Sums::Sums() : read_(std::make_unique<Read>()) {}
Sums::~Sums() = default;

double Sums::Evaluate(std::string_view text, const Variables& variables) {
  auto found = read_->texts.find(text);
  if (found == read_->texts.end()) found = read_->texts.emplace(std::string(text), Compiler(text).Compile()).first;
  return found->second ? Run(*found->second, text, variables) : Arithmetic(text, variables).Evaluate();
}

std::string Substitute(std::string_view text, const Variables& variables, Sums& sums) {
  if (text.find('{') == text.npos) return std::string(text);
  // Written into a buffer that stays, so that the result is allocated once, at its size, if at all.
  thread_local std::string result;
  result.clear();
  for (size_t open; (open = text.find('{')) != text.npos;) {
    const size_t close = text.find('}', open);
    if (close == text.npos) throw std::invalid_argument("'{' is not closed");
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    const Variable* variable = Find(variables, inside);
    result += text.substr(0, open);
    if (variable) {
      result += variable->value;
    } else {
      AppendNumber(sums.Evaluate(inside, variables), result);
    }
    text.remove_prefix(close + 1);
  }
  result += text;
  return result;
}

}  // namespace platform
