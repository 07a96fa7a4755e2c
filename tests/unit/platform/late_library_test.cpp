#include "platform/late_library.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

// Declared here as a library's header would declare them: the first is zlib's, the second in no library.
extern "C" const char* zlibVersion();
extern "C" int late_library_test_no_such_function();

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

#define PRESENT_FUNCTIONS(FUNCTION) FUNCTION(version, zlibVersion)
struct Present {
  LATE_LIBRARY_TABLE(Present, PRESENT_FUNCTIONS)
};
#undef PRESENT_FUNCTIONS
#define LACKING_FUNCTIONS(FUNCTION) \
  FUNCTION(version, zlibVersion)    \
  FUNCTION(missing, late_library_test_no_such_function)
struct Lacking {
  LATE_LIBRARY_TABLE(Lacking, LACKING_FUNCTIONS)
};
#undef LACKING_FUNCTIONS

// A table looks up each function of its list under the name in the list, and says which one the library lacks.
TEST(LateLibrary, ATableFindsEachFunctionOfItsList) {
  LateLibrary library("libz.so.1");
  const Present present(library);
  ASSERT_NE(present.version, nullptr);
  EXPECT_EQ(std::string(present.version()).substr(0, 2), "1.");
  try {
    const Lacking lacking(library);
    ADD_FAILURE() << "found a function that the library lacks";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()), "libz.so.1 has no late_library_test_no_such_function");
  }
}

}  // namespace
}  // namespace platform
