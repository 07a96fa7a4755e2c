/*
 * Loads the music pages under one or more folders into a list of pieces and finds a piece by its
 * path. Read gathers the pages in whatever order the file system lists them; Finish sorts them and
 * then fills in the pages that play another piece. Find searches by halves and so relies on that
 * order, which is why Finish sorts before it looks up the pieces that pages name.
 */
#include "sound/score.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/load_error.h"
#include "platform/platform.h"

namespace sound {

namespace fs = std::filesystem;

constexpr std::string_view SCORE_EXTENSION = ".score";
constexpr std::string_view MUSIC_FOLDER = "sounds/music";
// Where the paths that the mixer is given begin; the pieces' paths start below it.
constexpr std::string_view LEVELS_PREFIX = "assets/levels/";

std::vector<Score> Scores::Read(const fs::path& folder) {
  std::vector<Score> scores;
  std::error_code error;
  // Returns before the iterator is made, which would report a missing folder in `error` and so end
  // in the throw below.
  if (!fs::is_directory(folder, error)) return scores;
  for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error)) {
    const fs::path& file = it->path();
    if (file.extension() != SCORE_EXTENSION || !it->is_regular_file(error)) continue;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit of `text`, not of `in`, so it still goes on to ReadScore.
    if (!in) throw platform::LoadError(file.string(), 0, "cannot be read");
    std::string path = fs::relative(file, folder).replace_extension().generic_string();
    scores.push_back(ReadScore(text.str(), file.string(), std::move(path)));
  }
  if (error) throw platform::LoadError(folder.string(), 0, "cannot be listed: " + error.message());
  return scores;
}

Scores Scores::Finish(std::vector<Score> scores) {
  Scores finished;
  finished.scores_ = std::move(scores);
  std::sort(finished.scores_.begin(), finished.scores_.end(),
            [](const Score& a, const Score& b) { return a.path < b.path; });
  for (Score& score : finished.scores_) {
    if (score.same_as.empty()) continue;
    const Score* played = finished.Find(score.same_as);
    if (!played) throw platform::LoadError(score.file, score.same_as_line, "'" + score.same_as + "' is no piece");
    if (!played->same_as.empty())
      throw platform::LoadError(score.file, score.same_as_line,
                                "'" + score.same_as + "' plays another piece itself: name that one");
    Score copy = *played;
    copy.path = std::move(score.path);
    copy.file = std::move(score.file);
    // Stays set after the notes are copied in, so that a page further on that names this one is
    // refused whatever their order.
    copy.same_as = std::move(score.same_as);
    copy.same_as_line = score.same_as_line;
    score = std::move(copy);
  }
  return finished;
}

Scores Scores::Load(const fs::path& folder) { return Finish(Read(folder)); }

Scores Scores::Load(const platform::Platform& platform) { return Load(platform.FindAsset("assets/sounds/music")); }

Scores Scores::Load(const std::vector<fs::path>& asset_folders) {
  std::vector<Score> scores;
  // A later folder's duplicate is dropped before Finish runs on the joined list, so a page may
  // name a piece that lies in another folder.
  for (const fs::path& folder : asset_folders)
    for (Score& score : Read(folder / MUSIC_FOLDER))
      if (std::none_of(scores.begin(), scores.end(), [&](const Score& s) { return s.path == score.path; }))
        scores.push_back(std::move(score));
  return Finish(std::move(scores));
}

const Score* Scores::Find(std::string_view path) const {
  if (path.starts_with(LEVELS_PREFIX)) path.remove_prefix(LEVELS_PREFIX.size());
  // The first piece whose path is not less than the one asked for: it may be another piece, or the
  // end.
  auto found = std::lower_bound(scores_.begin(), scores_.end(), path,
                                [](const Score& score, std::string_view p) { return score.path < p; });
  return found != scores_.end() && found->path == path ? &*found : nullptr;
}

}  // namespace sound
