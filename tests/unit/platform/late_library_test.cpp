#include "platform/late_library.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace platform {
namespace {

TEST(LateLibrary, FindsALibrarysFunctionsByName) {
  LateLibrary library("libz.so.1");
  ASSERT_TRUE(library.Open());
  using Version = const char*();
  EXPECT_EQ(std::string(library.Find<Version>("zlibVersion")()).substr(0, 2), "1.");
  EXPECT_THROW(library.Find<Version>("no_such_function"), std::runtime_error);
}

// A library that cannot be opened says why, each time that one of its functions is asked for.
TEST(LateLibrary, AMissingLibraryIsToldOf) {
  LateLibrary library("libnothing-at-all.so.0");
  EXPECT_FALSE(library.Open());
  EXPECT_NE(library.error().find("libnothing-at-all.so.0"), std::string::npos) << library.error();
  for (int time = 0; time < 2; ++time) {
    try {
      library.Find<void()>("anything");
      ADD_FAILURE() << "found a function in a missing library";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find("cannot open libnothing-at-all.so.0"), std::string::npos)
          << error.what();
    }
  }
}

}  // namespace
}  // namespace platform
