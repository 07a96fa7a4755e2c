#include "sounds/used_sounds.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "sound/catalogue.h"

namespace sounds {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view SOUND_FOLDER = "\"common/audio/";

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
      for (size_t open = text.find(SOUND_FOLDER); open != std::string::npos; open = text.find(SOUND_FOLDER, open + 1)) {
        size_t close = open + 1;
        while (close < text.size() && IsNameLetter(text[close])) ++close;
        if (close >= text.size() || text[close] != '"' || text[close - 1] == '/' || text[close - 1] == '_') continue;
        if (IsStartOfPath(text, open, close)) continue;
        paths.insert(text.substr(open + 1, close - open - 1));
      }
    }
  }
  std::vector<UsedSound> used;
  for (const std::string& path : paths) used.push_back({path, sound::ChannelOfName(path)});
  return used;
}

}  // namespace sounds
