/*
 * Works out folder paths from the program's place, the environment and the desktop's
 * user-dirs.dirs file. It creates none of them; only the assets folder is checked for existence.
 */
#include "desktop/folders.h"

#include <cstdlib>
#include <fstream>

#include "desktop/sdl.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr const char* GAME_FOLDER = "hidden-trail";

// Empty unless the variable holds an absolute path.
fs::path PathIn(const char* variable) {
  const char* value = std::getenv(variable);
  // Unset, empty and relative values all give an empty path, which callers take as not set.
  return value && fs::path(value).is_absolute() ? value : "";
}

fs::path XdgFolder(const char* variable, const char* below_home) {
  // HOME is needed only when the variable gives no folder.
  if (fs::path folder = PathIn(variable); !folder.empty()) return folder;
  if (PathIn("HOME").empty()) throw std::runtime_error("HOME is not set");
  return PathIn("HOME") / below_home;
}

}  // namespace

fs::path AssetsFolder() {
  const Owned<char, SDL_free> program_folder(SDL_GetBasePath());
  for (const char* place : {"assets", "../share/hidden-trail/assets", "../../assets"}) {
    // The first place that fits wins. For a program in /usr/bin, the second becomes
    // /usr/share/hidden-trail/assets.
    const fs::path folder = (fs::path(program_folder ? program_folder.get() : "") / place).lexically_normal();
    // With an error code, a folder that cannot be examined counts as lacking the file instead of
    // throwing.
    if (std::error_code error; fs::exists(folder / "art/palette.xml", error)) return folder;
  }
  throw std::runtime_error("cannot find the game's assets; name their folder with --assets");
}

fs::path DataFolder() { return XdgFolder("XDG_DATA_HOME", ".local/share") / GAME_FOLDER; }

fs::path ConfigFolder() { return XdgFolder("XDG_CONFIG_HOME", ".config") / GAME_FOLDER; }

fs::path DocumentsFolder() {
  // The desktop keeps it as a line such as XDG_DOCUMENTS_DIR="$HOME/Dokumente".
  constexpr std::string_view KEY = "XDG_DOCUMENTS_DIR=\"", HOME = "$HOME/";
  // If the file cannot be opened, the loop ends at once and Documents is used.
  std::ifstream settings(XdgFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
  for (std::string line; std::getline(settings, line);) {
    if (!line.starts_with(KEY) || !line.ends_with('"')) continue;
    const std::string value = line.substr(KEY.size(), line.size() - KEY.size() - 1);
    if (value.starts_with('/')) return value;
    // For "$HOME/Dokumente", skipping the six characters of HOME leaves Dokumente, which is joined
    // to the home folder.
    if (value.starts_with(HOME)) return XdgFolder("XDG_DOCUMENTS_DIR", value.c_str() + HOME.size());
  }
  return XdgFolder("XDG_DOCUMENTS_DIR", "Documents");
}

}  // namespace desktop
