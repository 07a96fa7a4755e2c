#pragma once

#include <string>
#include <vector>

namespace platform {

enum class Wait { UntilStarted, UntilDone };

// Starts a program of the search path with exactly these arguments, its own name first. No shell is involved.
// False when it could not be started or, if it was waited for, did not succeed.
bool RunProgram(const std::vector<std::string>& arguments, Wait wait);

}  // namespace platform
