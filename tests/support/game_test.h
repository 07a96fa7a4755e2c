#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "playtest/player.h"

// A test that plays the game; player.h has the moves. Saves go to a temporary folder, tests/fixtures/assets comes ahead
// of assets/, and any fault that the platform notes fails the test.
//
//   TEST_F(GameTest, TheGateOpensTheBench) {
//     options().levels["shed"] = StartShed;
//     options().width = 1366;
//     Jump("shed");
//     Click("gzz_shed_bench");
//     Settle();
//     EXPECT_EQ(level().navigation().GetCurrentSubRoom(), "zz_bench");
//   }
class GameTest : public testing::Test, public playtest::Player {
 protected:
  explicit GameTest(LevelCatalog levels = {});

  void TearDown() override;

  // Runs lines of a playtest script, and gives what they printed.
  std::string Play(const std::string& script);
};
