#include "sounds/used_sounds.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "sound/catalogue.h"

namespace sounds {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view LEVELS = "assets/levels/";
constexpr std::string_view SOUND_PREFIX = "aud_";

bool IsNameLetter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '/'; }

// Whether the text around a literal shows it to be only the start of a path: followed by " +" or by a comma as the
// first argument of Join().
bool IsStartOfPath(std::string_view text, size_t open, size_t close) {
  size_t after = close + 1;
  while (after < text.size() && text[after] == ' ') ++after;
  if (after < text.size() && text[after] == '+') return true;
  size_t before = open;
  while (before > 0 && text[before - 1] == ' ') --before;
  return text.substr(0, before).ends_with("Join(") && after < text.size() && text[after] == ',';
}

}  // namespace

std::vector<UsedSound> UsedSounds(const fs::path& project_root) {
  std::set<std::string> paths;
  for (const char* top : {"src", "assets"}) {
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(project_root / top, error)) {
      const fs::path& file = entry.path();
      if (!entry.is_regular_file() ||
          (file.extension() != ".cpp" && file.extension() != ".h" && file.extension() != ".xml")) {
        continue;
      }
      if (file.string().find("assets/sounds") != std::string::npos) continue;  // the catalogue names its own
      std::ifstream stream(file);
      std::stringstream buffer;
      buffer << stream.rdbuf();
      const std::string text = buffer.str();
      // A literal path whose last part begins with "aud_" names a sound.
      for (size_t open = text.find('"'); open != std::string::npos; open = text.find('"', open + 1)) {
        size_t close = open + 1;
        while (close < text.size() && IsNameLetter(text[close])) ++close;
        if (close >= text.size() || text[close] != '"' || close == open + 1) continue;
        std::string_view path(text.data() + open + 1, close - open - 1);
        if (path.starts_with(LEVELS)) path.remove_prefix(LEVELS.size());
        const size_t slash = path.rfind('/');
        const bool sound = slash != std::string_view::npos && path.substr(slash + 1).starts_with(SOUND_PREFIX);
        if (sound && !path.ends_with('_') && !IsStartOfPath(text, open, close)) paths.emplace(path);
        open = close;
      }
    }
  }
  std::vector<UsedSound> used;
  for (const std::string& path : paths) used.push_back({path, sound::ChannelOfName(path)});
  return used;
}

}  // namespace sounds
