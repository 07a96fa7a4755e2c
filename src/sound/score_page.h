#pragma once

// A page of music as it is written, read line by line but not yet laid out in time; shared by the reading of the
// page, the laying out of its notes and the laying out of its form.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sound/score.h"

namespace sound::score {

// Time within a section counts in ticks of a whole note, fine enough for triplets and dots of 32nds.
constexpr int WHOLE = 3840;
constexpr int QUARTER = WHOLE / 4;
constexpr int DRUM_CHANNEL = 9;
constexpr int MAX_REPEAT = 256;

struct Token {
  std::string text;
  int line = 0;
};
using Tokens = std::vector<Token>;

struct Metre {
  int beats = 4;
  int unit = 4;
  int bar() const { return beats * WHOLE / unit; }
  std::string text() const { return std::to_string(beats) + "/" + std::to_string(unit); }
};

// The letters c d e f g a b as semitones above c.
constexpr std::array<int, 7> LETTER_PITCH = {0, 2, 4, 5, 7, 9, 11};

// The index in c d e f g a b of a small letter, or -1.
int LetterIndex(char letter);

struct Key {
  std::string text = "c major";
  std::array<int, 7> accidentals{};  // for each letter from c, what the signature adds
};

struct Tempo {
  double start = 120;
  double end = 120;
};

struct Part {
  MusicPart out;
  int octave = 4;
  int line = 0;
};

enum class Quality { Major, Minor, Dim, Aug, Sus2, Sus4, Dom7, Maj7, Min7, HalfDim, Dim7, Six, MinSix, Add9, MinAdd9 };

struct Chord {
  int root = 0;  // pitch class
  Quality quality = Quality::Major;
  int bass = -1;  // pitch class of a bass note other than the root
};

struct ChordSpan {
  int start = 0;
  int end = 0;
  std::optional<Chord> chord;  // none: no chord
};

struct Section {
  std::string name;
  int line = 0;
  std::optional<Tempo> tempo;
  std::optional<Metre> metre;
  std::optional<Key> key;
  int chords_line = 0;
  std::vector<ChordSpan> chords;
  int chords_length = 0;
  std::vector<std::pair<std::string, Tokens>> lines;  // part name and its notes, in the order first written
};

struct Named {
  Tokens tokens;
  int line = 0;
  bool used = false;
};

// The page as read. Its phrases and patterns are marked once they are played, so that one never played is refused.
struct Page {
  Tempo tempo;
  Metre metre;
  Key key;
  double length = 0;  // seconds that the form should last, when given
  int length_line = 0;
  std::string loop;  // the section that a looping piece goes on from
  int loop_line = 0;
  int last_line = 1;
  std::vector<Part> parts;
  std::map<std::string, Named> phrases;
  std::map<std::string, Named> patterns;
  std::vector<Section> sections;
  std::vector<int> form;  // the sections, by index, in the order played

  const Part* FindPart(std::string_view name) const;
};

// Tells a mistake by the page's file and its line, and reads the numbers that a page writes.
class PageFile {
 public:
  explicit PageFile(std::string file) : file_(std::move(file)) {}

  [[noreturn]] void Fail(int line, const std::string& reason) const;
  double Number(const std::string& text, int line, double low, double high, const std::string& what) const;
  int Integer(const std::string& text, int line, int low, int high, const std::string& what) const;
  const std::string& file() const { return file_; }

 private:
  std::string file_;
};

// A length in ticks for people, in beats of the metre: "3 1/2 beats"; in bars where it makes whole ones.
std::string Beats(int ticks, const Metre& metre);
std::string Bars(int ticks, const Metre& metre);

// Reads the page's lines; the piece's own settings (its title, gain, or the piece that it plays instead) go into
// `score`. A page that says "as PATH" comes back with nothing else read. Throws platform::LoadError.
Page ReadPage(std::string_view text, const std::string& file, Score& score);

}  // namespace sound::score
