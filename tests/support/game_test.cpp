/*
 * Gives a test a player with its own levels and fixture assets, runs playtest scripts on it, and
 * closes it when the test ends.
 */
#include "support/game_test.h"

#include <sstream>

#include "playtest/script.h"

GameTest::GameTest(LevelCatalog levels) {
  options().levels = std::move(levels);
  options().asset_dirs.insert(options().asset_dirs.begin(), playtest::ProjectRoot() / "tests/fixtures/assets");
}

void GameTest::TearDown() { Close(); }

std::string GameTest::Play(const std::string& script) {
  std::istringstream lines(script);
  std::ostringstream printed;
  playtest::ScriptRunner(*this, printed).Run(lines, "script");
  return printed.str();
}
