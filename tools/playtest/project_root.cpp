/*
 * Turns the constant PROJECT_ROOT into a filesystem path, anew on each call.
 */
#include "playtest/project_root.h"

namespace playtest {

std::filesystem::path ProjectRoot() { return PROJECT_ROOT; }

}  // namespace playtest
