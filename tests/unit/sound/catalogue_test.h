#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string_view>

#include "playtest/temp_dir.h"
#include "sound/catalogue.h"

namespace sound {

// A catalogue made of files written for the test, beside a string table.
class CatalogueTest : public testing::Test {
 protected:
  void Write(const std::filesystem::path& name, std::string_view content) const {
    const auto path = folder_.path() / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
  }
  Catalogue Load() const { return Catalogue::Load({folder_.path()}); }
  std::string Folder() const { return folder_.path().string(); }

 private:
  playtest::TempDir folder_;
};

}  // namespace sound
