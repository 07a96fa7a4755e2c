#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Names and values; a later entry hides an earlier one of the same name.
using Variables = std::vector<std::pair<std::string, std::string>>;

// Replaces each {...} by a variable's text or by the result of arithmetic. Throws std::invalid_argument with the
// reason.
std::string Substitute(std::string_view text, const Variables& variables);

}  // namespace platform
