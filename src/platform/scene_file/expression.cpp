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
  explicit Compiler(std::string_view text) : rest_(text) {}

  std::optional<Steps> Compile() {
    if (!Sum() || !rest_.empty()) return std::nullopt;
    return std::move(steps_);
  }

 private:
  bool Take(char sign) {
    size_t blanks = 0;
    while (blanks < rest_.size() && IsBlank(rest_[blanks])) ++blanks;
    rest_.remove_prefix(blanks);
    if (!rest_.starts_with(sign)) return false;
    rest_.remove_prefix(1);
    return true;
  }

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
        if (const std::string* value = Find(variables, step.name)) {
          const auto number = ParseNumber(*value);
          if (!number) fail(Quoted(step.name) + " is " + Quoted(*value) + ", not a number");
          stack[top++] = *number;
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
  std::string result;
  result.reserve(text.size());
  for (size_t open; (open = text.find('{')) != text.npos;) {
    const size_t close = text.find('}', open);
    if (close == text.npos) throw std::invalid_argument("'{' is not closed");
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    const std::string* value = Find(variables, inside);
    result += text.substr(0, open);
    result += value ? *value : Format(sums.Evaluate(inside, variables));
    text.remove_prefix(close + 1);
  }
  result += text;
  return result;
}

}  // namespace platform
