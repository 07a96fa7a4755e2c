#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A name and its value, which arithmetic reads as a number.
struct Variable {
  Variable(std::string_view name, std::string value);

  std::string name;
  std::string value;
  std::optional<double> number;  // the value read once, as sums use it again and again
};

// A later entry hides an earlier one of the same name.
using Variables = std::vector<Variable>;

// The arithmetic of one file, read once a text: a repeat works out the same sums again and again.
class Sums {
 public:
  Sums();
  ~Sums();
  Sums(const Sums&) = delete;
  Sums& operator=(const Sums&) = delete;

  // Throws std::invalid_argument with the reason.
  double Evaluate(std::string_view text, const Variables& variables);

 private:
  struct Read;
  std::unique_ptr<Read> read_;
};

// Replaces each {...} by a variable's text or by the result of arithmetic. Throws std::invalid_argument with the
// reason.
std::string Substitute(std::string_view text, const Variables& variables, Sums& sums);

}  // namespace platform
