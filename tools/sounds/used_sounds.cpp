#include "sounds/used_sounds.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <optional>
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

// How the code plays a sound, told by what stands just before the path or the name of the constant that holds it.
struct Way {
  std::string_view marker;
  platform::Channel channel;
  bool loop;
};
constexpr std::array<Way, 9> WAYS = {{
    {"Ambience(", platform::Channel::Env, true},
    {"ambience = ", platform::Channel::Env, true},
    {"EnvPlay({", platform::Channel::Env, true},
    {"AudioCategory::Env, ", platform::Channel::Env, true},
    {"LoopSound(", platform::Channel::Sfx, true},
    {"Voice(", platform::Channel::Voice, false},
    {"voice = ", platform::Channel::Voice, false},
    {"AudioCategory::Voc, ", platform::Channel::Voice, false},
    {"AudioCategory::Sfx, ", platform::Channel::Sfx, false},
}};

const Way* WayBefore(std::string_view text, size_t at) {
  const std::string_view before = text.substr(0, at);
  for (const Way& way : WAYS) {
    if (before.ends_with(way.marker)) return &way;
  }
  return nullptr;
}

// The name of the constant that a literal is assigned to: `constexpr std::string_view EATING = "..."`.
std::string_view ConstantBefore(std::string_view text, size_t open) {
  std::string_view before = text.substr(0, open);
  if (!before.ends_with(" = ")) return {};
  before.remove_suffix(3);
  size_t start = before.size();
  while (start > 0 && (std::isupper(static_cast<unsigned char>(before[start - 1])) || before[start - 1] == '_'))
    --start;
  return before.substr(start);
}

}  // namespace

std::vector<UsedSound> UsedSounds(const fs::path& project_root) {
  std::map<std::string, std::optional<Way>, std::less<>> paths;  // and how the code plays each, when it tells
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
        const bool sound = path.starts_with("common/") && slash != std::string_view::npos &&
                           path.substr(slash + 1).starts_with(SOUND_PREFIX);
        if (sound && !path.ends_with('_') && !IsStartOfPath(text, open, close)) {
          const Way* way = WayBefore(text, open);
          if (const std::string_view constant = ConstantBefore(text, open); !way && constant.size() > 1) {
            for (const Way& each : WAYS) {
              if (text.find(std::string(each.marker) + std::string(constant)) != std::string::npos) way = &each;
            }
          }
          auto& known = paths[std::string(path)];
          if (way && !known) known = *way;
        }
        open = close;
      }
    }
  }
  std::vector<UsedSound> used;
  for (const auto& [path, way] : paths) {
    used.push_back(way ? UsedSound{path, way->channel, way->loop} : UsedSound{path, sound::ChannelOfName(path)});
  }
  return used;
}

}  // namespace sounds
