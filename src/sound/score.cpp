#include "sound/score.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/load_error.h"
#include "platform/platform.h"

namespace sound {

namespace fs = std::filesystem;

constexpr std::string_view SCORE_EXTENSION = ".score";

Scores Scores::Load(const fs::path& folder) {
  Scores scores;
  std::error_code error;
  if (!fs::is_directory(folder, error)) return scores;
  for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error)) {
    const fs::path& file = it->path();
    if (file.extension() != SCORE_EXTENSION || !it->is_regular_file(error)) continue;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) throw platform::LoadError(file.string(), 0, "cannot be read");
    std::string path = fs::relative(file, folder).replace_extension().generic_string();
    scores.scores_.push_back(ReadScore(text.str(), file.string(), std::move(path)));
  }
  if (error) throw platform::LoadError(folder.string(), 0, "cannot be listed: " + error.message());
  std::sort(scores.scores_.begin(), scores.scores_.end(),
            [](const Score& a, const Score& b) { return a.path < b.path; });
  return scores;
}

Scores Scores::Load(const platform::Platform& platform) { return Load(platform.FindAsset("assets/sounds/music")); }

const Score* Scores::Find(std::string_view path) const {
  auto found = std::lower_bound(scores_.begin(), scores_.end(), path,
                                [](const Score& score, std::string_view p) { return score.path < p; });
  return found != scores_.end() && found->path == path ? &*found : nullptr;
}

}  // namespace sound
