#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Names and values; a later entry hides an earlier one of the same name.
using Variables = std::vector<std::pair<std::string, std::string>>;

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
