#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>

#include "platform/platform.h"
#include "platform/stored_file.h"
#include "platform/text_layout.h"
#include "playtest/temp_dir.h"

namespace platform {

// A platform whose assets, saves and settings lie in one temporary folder.
class ServicesTest : public testing::Test {
 protected:
  // A new run of the application on the same files.
  Platform& Restart(PlatformInfo info = {}, const std::filesystem::path& data = "data") {
    return platform_.emplace(PlatformOptions{.asset_dirs = {Path("extra"), Path("assets")},
                                             .data_dir = Path(data),
                                             .config_dir = Path("config"),
                                             .info = std::move(info)},
                             metrics_);
  }
  Platform& platform() { return platform_ ? *platform_ : Restart(); }
  // Ends the run, and with it the platform's threads, as a test must before it forks.
  void Stop() { platform_.reset(); }

  // Takes a path in the temporary folder, or an absolute one; so do Write and Read.
  std::filesystem::path Path(const std::filesystem::path& name) const { return folder_.path() / name; }
  void Write(const std::filesystem::path& name, std::string_view content) const {
    std::filesystem::create_directories(Path(name).parent_path());
    std::ofstream(Path(name), std::ios::binary) << content;
  }
  std::string Read(const std::filesystem::path& name) const {
    std::ifstream file(Path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }
  // Writes of the file fail while folders stand at every name that its new text could be written under first.
  void BlockWrites(const std::filesystem::path& file) const {
    for (const auto& name : FreshNames(Path(file))) std::filesystem::create_directories(name);
  }
  void UnblockWrites(const std::filesystem::path& file) const {
    for (const auto& name : FreshNames(Path(file))) std::filesystem::remove(name);
  }
  // How many times a width has been measured in this test.
  int widths_measured() const { return metrics_.widths; }

 private:
  struct FixedMetrics : FontMetrics {
    int widths = 0;
    double Width(std::string_view text, const Font& font) override {
      ++widths;
      return text.size() * font.size / 2;
    }
    double LineHeight(const Font& font) override { return font.size; }
  };

  playtest::TempDir folder_;
  FixedMetrics metrics_;
  std::optional<Platform> platform_;
};

}  // namespace platform
