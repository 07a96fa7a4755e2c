#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Platform;
}

namespace sound {

// One thing that a synthesizer is told, at a time counted in seconds from the start of the piece.
struct MusicEvent {
  enum class Kind : uint8_t { NoteOff, NoteOn };

  double time = 0;
  Kind kind = Kind::NoteOn;
  uint8_t channel = 0;
  uint8_t key = 0;
  uint8_t velocity = 0;
};

// A part of a piece as the synthesizer's channel is set up for it.
struct MusicPart {
  std::string name;
  int channel = 0;
  int program = 0;  // 0 to 127, as the synthesizer counts them
  bool drums = false;
  int volume = 100;
  int pan = 64;  // 0 left, 64 middle, 127 right
  int reverb = 40;
  int chorus = 0;
};

// A piece of music, read from its page and laid out as events in time.
struct Score {
  std::string path;  // what the game plays, such as "common/audio/aud_maintheme_mus"
  std::string file;  // where it was read, for messages
  std::string title;
  std::vector<MusicPart> parts;
  std::vector<MusicEvent> events;  // by time; at the same time, the ends of notes come first
  double length = 0;               // seconds until the form ends
  bool loops = false;              // written to loop: the game plays it round and round
  double loop_start = 0;           // seconds: where a looping piece goes on from
  size_t loop_event = 0;           // the first event at or after loop_start
  double gain_db = 0;
  // A page that plays another piece under its own path names that piece's path here; Scores::Load puts the piece
  // in its place.
  std::string same_as;
  int same_as_line = 0;

  // What tells pieces apart, as written at the top of the page.
  double tempo = 0;
  std::string metre;
  std::string key;
};

// Reads one page. Throws platform::LoadError ("file:line: reason") at the first mistake. A page that says "as PATH"
// comes back with `same_as` set and nothing else.
Score ReadScore(std::string_view text, const std::string& file, std::string path);

// Every piece under a folder, each found by the path that the game plays.
class Scores {
 public:
  // Reads every .score file under the folder, which may be missing. Throws platform::LoadError.
  static Scores Load(const std::filesystem::path& folder);
  // The folder "assets/sounds/music".
  static Scores Load(const platform::Platform& platform);
  // The music folder sounds/music of each folder that stands for "assets/"; an earlier folder's piece wins over a
  // later one's at the same path, as its files do.
  static Scores Load(const std::vector<std::filesystem::path>& asset_folders);

  // The piece at `path` (under assets/levels/, without an extension; a leading "assets/levels/" is passed over), or
  // null when no piece has that path.
  const Score* Find(std::string_view path) const;
  const std::vector<Score>& all() const { return scores_; }

 private:
  static std::vector<Score> Read(const std::filesystem::path& folder);
  // Sorts the pieces by path and gives each page that plays another piece that piece's notes.
  static Scores Finish(std::vector<Score> scores);

  std::vector<Score> scores_;  // by path
};

}  // namespace sound
