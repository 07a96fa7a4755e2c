/*
 * Runs one script command by name, throwing PlayError when none fits.
 */
#pragma once

#include <span>
#include <string>

namespace playtest {

class ScriptRunner;

void RunCommand(ScriptRunner& runner, const std::string& name, std::span<const std::string> arguments);

}  // namespace playtest
