/*
 * Writes one small scene file per malformed gate binding and checks that loading it throws a
 * LoadError whose message names the fault.
 */
#include <fstream>

#include "platform/load_error.h"
#include "platform/module_loader.h"
#include "playtest/temp_dir.h"
#include "support/game_test.h"

namespace {

TEST_F(GameTest, ABindingWhoseArgumentsDoNotFitStopsTheLoad) {
  const playtest::TempDir assets;
  options().asset_dirs.push_back(assets.path());
  Launch();
  const std::pair<const char*, const char*> cases[] = {{"GotoRm", "needs a name that begins with rm_"},
                                                       {"GotoHo rm_hill", "begins with ho_, not rm_hill"},
                                                       {"GotoZz zz_a sideways", "needs a frame kind, not sideways"},
                                                       {"GateMouseLeave now", "too many arguments"}};
  int number = 0;
  for (const auto& [binding, complaint] : cases) {
    const std::string file = Join("binding_", ++number);
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before LoadTree reads it. Each case gets its own name, binding_1 to binding_4, so none can
    // meet the tree of another.
    std::ofstream(assets.path() / (file + ".xml")) << "<scene><gate press=\"" << binding << "\"/></scene>";
    EXPECT_THAT([&] { platform().loader().LoadTree("assets/" + file); },
                testing::ThrowsMessage<platform::LoadError>(testing::HasSubstr(complaint)));
  }
}

}  // namespace
