/*
 * Draws chosen object trees of a scene file, either once into a PNG or in a window that answers
 * presses. The command line fills a preview::Request, the assets folder is derived from the file's
 * own path, and a Preview run by the platform does the drawing. Faults that the platform has
 * gathered are printed at the end and make the exit status a failure, even when the picture was
 * written.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "desktop/folders.h"
#include "desktop/fonts.h"
#include "desktop/offscreen.h"
#include "desktop/window.h"
#include "platform/display.h"
#include "playtest/temp_dir.h"
#include "preview/preview.h"

namespace {

namespace fs = std::filesystem;

// The folder that stands for "assets/" in the file's module path.
fs::path AssetsFolderOf(const fs::path& file) {
  // Climbs from the file, so the innermost "assets" wins; without one, the file's own folder
  // serves.
  for (fs::path folder = file.parent_path(); folder != folder.root_path(); folder = folder.parent_path()) {
    if (folder.filename() == "assets") return folder;
  }
  return file.parent_path();
}

}  // namespace

int main(int argc, char** argv) try {
  preview::Request request;
  fs::path file, out = "preview.png";
  double width = platform::WIDEST_FIELD;
  bool in_window = false;

  CLI::App command("Draws trees of a scene file, without playing to them.", "preview");
  command.add_option("file", file, "The scene file")->required()->check(CLI::ExistingFile);
  command.add_option("trees", request.trees, "Trees to draw, lowest first (the file's first)");
  command.add_option("-o,--out", out, "The PNG file to write (preview.png)");
  // The upper bound is width's initial value, read here before parsing can change it.
  command.add_option("--width", width, "The screen's width (1366)")->check(CLI::Range(platform::FIELD_WIDTH, width));
  command.add_flag("--centre", request.centre, "Move the trees to the middle, as zoom zones are anyway");
  command.add_flag("--areas", request.areas, "Outline and name what takes presses in the last tree");
  command.add_flag("--all", request.all, "Also show what starts hidden or transparent");
  command.add_option("--show", request.show, "Show these objects");
  command.add_option("--hide", request.hide, "Hide these objects");
  command.add_option("--pictures", request.pictures, "Draw a sheet of the pictures whose paths contain this text");
  command.add_flag("--window", in_window, "Open a window, and print presses and drops");
  CLI11_PARSE(command, argc, argv);

  file = fs::canonical(file);
  std::vector asset_dirs{AssetsFolderOf(file)};
  // A folder without the palette is not a full set of assets, so the regular one is added behind
  // it.
  if (!fs::exists(asset_dirs.front() / "art/palette.xml")) asset_dirs.push_back(desktop::AssetsFolder());
  // "/p/assets/levels/a/door.xml" becomes "assets/levels/a/door".
  request.module_path = ("assets" / file.lexically_relative(asset_dirs.front())).replace_extension();

  // Declared before the platform, so that it is destroyed after it, and the data and config
  // folders outlast their user.
  const playtest::TempDir scratch;
  desktop::Fonts fonts;
  platform::Platform platform({.asset_dirs = asset_dirs, .data_dir = scratch.path(), .config_dir = scratch.path()},
                              fonts);
  preview::Preview game(platform, request);
  if (in_window) {
    desktop::PlayInWindow(platform, game, fonts, {.title = "Preview", .documents_dir = scratch.path()});
  } else {
    // Has to come before Launch, because the sheet of pictures is laid out to the display's size.
    platform.display().SetWindowSize({width, platform::FIELD_HEIGHT});
    platform.Launch(game);
    desktop::Offscreen(platform, fonts).SavePng(out);
  }

  for (const std::string& fault : platform.faults()) std::cerr << fault << '\n';
  return platform.faults().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
