// Reads a page of music: settings, parts, phrases, patterns, sections and a form, and lays it out as events.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <utility>

#include "platform/load_error.h"
#include "sound/score.h"

namespace sound {
namespace {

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

int LetterIndex(char letter) {
  static constexpr std::string_view letters = "cdefgab";
  auto at = letters.find(letter);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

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

// The semitones above the root of the notes that a pattern's E, G and B play over each quality. A chord without a
// seventh plays the root above for B; the sixth and the added ninth take the seventh's place.
struct ChordTones {
  int third, fifth, seventh;
};
constexpr std::array<ChordTones, 15> CHORD_TONES{{
    {4, 7, 12},  // major
    {3, 7, 12},  // minor
    {3, 6, 12},  // diminished
    {4, 8, 12},  // augmented
    {2, 7, 12},  // suspended second
    {5, 7, 12},  // suspended fourth
    {4, 7, 10},  // dominant seventh
    {4, 7, 11},  // major seventh
    {3, 7, 10},  // minor seventh
    {3, 6, 10},  // half diminished
    {3, 6, 9},   // diminished seventh
    {4, 7, 9},   // sixth
    {3, 7, 9},   // minor sixth
    {4, 7, 14},  // added ninth
    {3, 7, 14},  // minor added ninth
}};
static_assert(CHORD_TONES.size() == static_cast<size_t>(Quality::MinAdd9) + 1, "a row for every quality");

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

// A note laid out in a section: ticks from the section's start, with the keys it sounds.
struct Note {
  int tick = 0;
  int length = 0;
  std::vector<int> keys;
  int velocity = 0;
};

std::string Trim(std::string_view text) {
  size_t begin = text.find_first_not_of(" \t\r");
  if (begin == std::string_view::npos) return {};
  size_t end = text.find_last_not_of(" \t\r");
  return std::string(text.substr(begin, end - begin + 1));
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  size_t at = 0;
  while (at < text.size()) {
    size_t begin = text.find_first_not_of(" \t", at);
    if (begin == std::string_view::npos) break;
    size_t end = text.find_first_of(" \t", begin);
    if (end == std::string_view::npos) end = text.size();
    words.emplace_back(text.substr(begin, end - begin));
    at = end;
  }
  return words;
}

// A length in ticks for people, in beats of the metre: "3 1/2 beats".
std::string Beats(int ticks, const Metre& metre) {
  int unit = WHOLE / metre.unit;
  int whole = ticks / unit;
  int rest = ticks % unit;
  std::string text;
  if (whole || !rest) text = std::to_string(whole);
  if (rest) {
    int divisor = std::gcd(rest, unit);
    text += (whole ? " " : "") + std::to_string(rest / divisor) + "/" + std::to_string(unit / divisor);
  }
  return text + (ticks == unit ? " beat" : " beats");
}

std::string Bars(int ticks, const Metre& metre) {
  if (ticks % metre.bar() == 0) {
    int bars = ticks / metre.bar();
    return std::to_string(bars) + (bars == 1 ? " bar" : " bars");
  }
  return Beats(ticks, metre);
}

class Reader {
 public:
  Reader(std::string_view text, std::string file, std::string path) : text_(text), file_(std::move(file)) {
    score_.path = std::move(path);
    score_.file = file_;
  }

  Score Read() {
    ReadLines();
    if (!score_.same_as.empty()) return std::move(score_);
    if (sections_.empty()) Fail(last_line_, "the piece has no section");
    if (form_.empty()) Fail(last_line_, "the piece has no form");
    Lay();
    for (auto& [name, phrase] : phrases_)
      if (!phrase.used) Fail(phrase.line, "the phrase '" + name + "' is never played");
    for (auto& [name, pattern] : patterns_)
      if (!pattern.used) Fail(pattern.line, "the pattern '" + name + "' is never played");
    return std::move(score_);
  }

 private:
  [[noreturn]] void Fail(int line, const std::string& reason) const { throw platform::LoadError(file_, line, reason); }

  // --- The page, line by line ---

  void ReadLines() {
    int line = 0;
    size_t at = 0;
    while (at <= text_.size()) {
      size_t end = text_.find('\n', at);
      if (end == std::string_view::npos) end = text_.size();
      std::string_view raw = text_.substr(at, end - at);
      ++line;
      at = end + 1;
      // A comment starts with a '#' that starts a word; a sharp follows its letter.
      for (size_t hash = raw.find('#'); hash != std::string_view::npos; hash = raw.find('#', hash + 1)) {
        if (hash == 0 || raw[hash - 1] == ' ' || raw[hash - 1] == '\t') {
          raw = raw.substr(0, hash);
          break;
        }
      }
      std::string content = Trim(raw);
      if (content.empty()) continue;
      last_line_ = line;
      ++statements_;
      ReadStatement(content, line);
    }
  }

  void ReadStatement(const std::string& content, int line) {
    auto words = Words(content);
    const std::string& word = words[0];
    if (!score_.same_as.empty()) Fail(line, "a page that plays another piece holds nothing else");
    if (!form_.empty()) Fail(line, "nothing may follow the form");
    if (word == "as") {
      if (statements_ != 1 || words.size() != 2) Fail(line, "write 'as PATH', alone on the page");
      score_.same_as = words[1];
      score_.same_as_line = line;
      return;
    }
    if (word == "form") return ReadForm(words, line);
    if (word == "section") {
      if (words.size() != 2 || !IsName(words[1])) Fail(line, "write 'section NAME'");
      for (auto& section : sections_)
        if (section.name == words[1]) Fail(line, "the section '" + words[1] + "' is already written");
      sections_.push_back({.name = words[1], .line = line});
      return;
    }
    if (word == "tempo" || word == "metre" || word == "key") return ReadSetting(words, line);
    if (!sections_.empty()) {
      if (word.size() > 1 && word.back() == ':') return ReadSectionLine(word.substr(0, word.size() - 1), content, line);
      Fail(line, "a section holds 'NAME: notes' lines and its tempo, metre and key; '" + word + "' is none of them");
    }
    if (word == "part") return ReadPart(words, line);
    if (word == "phrase" || word == "pattern") return ReadNamed(word, content, line);
    if (word == "length" || word == "gain" || word == "loop" || word == "title") return ReadPieceSetting(words, line);
    if (word.back() == ':') Fail(line, "notes belong in a section: write 'section NAME' first");
    Fail(line, "'" + word + "' is not a statement of a score");
  }

  static bool IsName(std::string_view name) {
    if (name.empty() || !std::isalpha(static_cast<unsigned char>(name[0]))) return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
  }

  double Number(const std::string& text, int line, double low, double high, const std::string& what) const {
    double value = 0;
    const char* begin = text.data() + (text.size() > 1 && text[0] == '+' ? 1 : 0);
    auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
      Fail(line, what + " must be a number, not '" + text + "'");
    if (value < low || value > high) {
      char range[64];
      std::snprintf(range, sizeof range, "%g to %g", low, high);
      Fail(line, what + " must be from " + range + ", not " + text);
    }
    return value;
  }

  int Integer(const std::string& text, int line, int low, int high, const std::string& what) const {
    double value = Number(text, line, low, high, what);
    if (value != std::floor(value)) Fail(line, what + " must be a whole number, not " + text);
    return static_cast<int>(value);
  }

  void ReadSetting(const std::vector<std::string>& words, int line) {
    const std::string& word = words[0];
    Section* section = sections_.empty() ? nullptr : &sections_.back();
    if (word == "tempo") {
      Tempo tempo;
      if (words.size() == 2) {
        tempo.start = tempo.end = Number(words[1], line, 20, 400, "a tempo");
      } else if (words.size() == 4 && words[2] == "->" && section) {
        tempo.start = Number(words[1], line, 20, 400, "a tempo");
        tempo.end = Number(words[3], line, 20, 400, "a tempo");
      } else {
        Fail(line, section ? "write 'tempo 96' or 'tempo 96 -> 72'" : "write 'tempo 96'");
      }
      if (section) {
        if (section->tempo) Fail(line, "the section's tempo is already set");
        section->tempo = tempo;
      } else {
        tempo_ = tempo;
      }
    } else if (word == "metre") {
      if (words.size() != 2) Fail(line, "write 'metre 3/4'");
      Metre metre = ReadMetre(words[1], line);
      if (section) {
        if (section->metre) Fail(line, "the section's metre is already set");
        section->metre = metre;
      } else {
        metre_ = metre;
      }
    } else {
      Key key = ReadKey(words, line);
      if (section) {
        if (section->key) Fail(line, "the section's key is already set");
        section->key = key;
      } else {
        key_ = key;
      }
    }
    if (section && (!section->lines.empty() || section->chords_line))
      Fail(line, "a section's tempo, metre and key come before its notes");
  }

  Metre ReadMetre(const std::string& text, int line) const {
    auto slash = text.find('/');
    if (slash == std::string::npos) Fail(line, "a metre reads like 3/4, not '" + text + "'");
    Metre metre;
    metre.beats = Integer(text.substr(0, slash), line, 1, 32, "a metre's beats");
    metre.unit = Integer(text.substr(slash + 1), line, 1, 32, "a metre's note value");
    if (metre.unit & (metre.unit - 1)) Fail(line, "a metre's note value is 1, 2, 4, 8, 16 or 32");
    return metre;
  }

  Key ReadKey(const std::vector<std::string>& words, int line) const {
    static const std::vector<std::pair<std::string, int>> modes = {
        {"major", 0}, {"dorian", 1}, {"phrygian", 2}, {"lydian", 3}, {"mixolydian", 4}, {"minor", 5}, {"locrian", 6}};
    if (words.size() != 3) Fail(line, "write 'key d minor'");
    const std::string& tonic = words[1];
    int letter = tonic.empty() ? -1 : LetterIndex(tonic[0]);
    int accidental = 0;
    if (tonic.size() == 2 && tonic[1] == '#') accidental = 1;
    if (tonic.size() == 2 && tonic[1] == 'b') accidental = -1;
    if (letter < 0 || tonic.size() > 2 || (tonic.size() == 2 && !accidental))
      Fail(line, "a key's tonic is a note from a to g, with # or b, not '" + tonic + "'");
    auto mode = std::find_if(modes.begin(), modes.end(), [&](auto& entry) { return entry.first == words[2]; });
    if (mode == modes.end())
      Fail(line,
           "'" + words[2] + "' is not a mode: write major, minor, dorian, phrygian, lydian, mixolydian or locrian");
    // The mode's scale is the major scale from one of its degrees; each letter takes what that scale gives it.
    Key key;
    key.text = tonic + " " + words[2];
    int tonic_pitch = LETTER_PITCH[letter] + accidental;
    int shift = LETTER_PITCH[mode->second];
    for (int degree = 0; degree < 7; ++degree) {
      int pitch =
          tonic_pitch + LETTER_PITCH[(degree + mode->second) % 7] - shift + ((degree + mode->second) >= 7 ? 12 : 0);
      int target_letter = (letter + degree) % 7;
      int difference = ((pitch - LETTER_PITCH[target_letter]) % 12 + 12) % 12;
      if (difference > 6) difference -= 12;
      key.accidentals[target_letter] = difference;
    }
    return key;
  }

  void ReadPieceSetting(const std::vector<std::string>& words, int line) {
    const std::string& word = words[0];
    if (word == "title") {
      std::string title;
      for (size_t i = 1; i < words.size(); ++i) title += (i > 1 ? " " : "") + words[i];
      score_.title = title;
      return;
    }
    if (words.size() != 2) Fail(line, "write '" + word + (word == "loop" ? " SECTION'" : " NUMBER'"));
    if (word == "length") {
      length_ = Number(words[1], line, 1, 3600, "a length");
      length_line_ = line;
    } else if (word == "gain") {
      score_.gain_db = Number(words[1], line, -40, 40, "a gain");
    } else {
      loop_ = words[1];
      loop_line_ = line;
    }
  }

  void ReadPart(const std::vector<std::string>& words, int line) {
    if (words.size() < 3 || !IsName(words[1])) Fail(line, "write 'part NAME program 1..128' or 'part NAME drums'");
    if (FindPart(words[1])) Fail(line, "the part '" + words[1] + "' is already written");
    if (words[1] == "chords") Fail(line, "'chords' names the chords of a section, not a part");
    Part part;
    part.line = line;
    part.out.name = words[1];
    size_t at = 2;
    if (words[2] == "drums") {
      for (auto& other : parts_)
        if (other.out.drums) Fail(line, "a piece has one drums part, and '" + other.out.name + "' is already");
      part.out.drums = true;
      part.out.channel = DRUM_CHANNEL;
      at = 3;
    } else if (words[2] == "program" && words.size() >= 4) {
      part.out.program = Integer(words[3], line, 1, 128, "a program") - 1;
      int melodic = static_cast<int>(std::count_if(parts_.begin(), parts_.end(), [](auto& p) { return !p.out.drums; }));
      if (melodic == 15) Fail(line, "a piece has at most 15 parts besides the drums");
      part.out.channel = melodic < DRUM_CHANNEL ? melodic : melodic + 1;
      at = 4;
    } else {
      Fail(line, "a part says 'program 1..128' or 'drums' first");
    }
    std::set<std::string> seen;
    for (; at < words.size(); at += 2) {
      const std::string& setting = words[at];
      if (at + 1 >= words.size()) Fail(line, "'" + setting + "' needs a value");
      if (!seen.insert(setting).second) Fail(line, "'" + setting + "' is given twice");
      const std::string& value = words[at + 1];
      if (setting == "volume") {
        part.out.volume = Integer(value, line, 0, 127, "a volume");
      } else if (setting == "pan") {
        part.out.pan = static_cast<int>(std::lround(64 + Integer(value, line, -100, 100, "a pan") * 0.63));
      } else if (setting == "reverb") {
        part.out.reverb = Integer(value, line, 0, 127, "a reverb");
      } else if (setting == "chorus") {
        part.out.chorus = Integer(value, line, 0, 127, "a chorus");
      } else if (setting == "octave" && !part.out.drums) {
        part.octave = Integer(value, line, 0, 8, "an octave");
      } else {
        Fail(line, "'" + setting + "' is not a setting of a part: volume, pan, reverb, chorus" +
                       (part.out.drums ? "" : ", octave"));
      }
    }
    parts_.push_back(part);
  }

  const Part* FindPart(std::string_view name) const {
    for (auto& part : parts_)
      if (part.out.name == name) return &part;
    return nullptr;
  }

  void ReadNamed(const std::string& kind, const std::string& content, int line) {
    auto colon = content.find(':');
    std::string name =
        colon == std::string::npos ? "" : Trim(std::string_view(content).substr(kind.size(), colon - kind.size()));
    if (!IsName(name)) Fail(line, "write '" + kind + " NAME: notes'");
    auto& table = kind == "phrase" ? phrases_ : patterns_;
    auto& other = kind == "phrase" ? patterns_ : phrases_;
    if (other.count(name)) Fail(line, "'" + name + "' already names a " + (kind == "phrase" ? "pattern" : "phrase"));
    auto [entry, fresh] = table.try_emplace(name);
    if (fresh) entry->second.line = line;
    Tokenize(content.substr(colon + 1), line, entry->second.tokens);
  }

  void ReadSectionLine(const std::string& label, const std::string& content, int line) {
    Section& section = sections_.back();
    std::string notes = content.substr(content.find(':') + 1);
    if (label == "chords") {
      // A second chords line goes on from the first, as a part's lines do.
      if (!section.chords_line) section.chords_line = line;
      ReadChords(section, notes, line);
      return;
    }
    if (!FindPart(label)) Fail(line, "'" + label + "' is not a part of this piece");
    auto entry = std::find_if(section.lines.begin(), section.lines.end(), [&](auto& l) { return l.first == label; });
    if (entry == section.lines.end()) entry = section.lines.insert(section.lines.end(), {label, {}});
    Tokenize(notes, line, entry->second);
  }

  void ReadForm(const std::vector<std::string>& words, int line) {
    if (words.size() < 2) Fail(line, "write 'form A B A'");
    for (size_t i = 1; i < words.size(); ++i) {
      std::string name = words[i];
      int times = 1;
      if (auto star = name.find('*'); star != std::string::npos) {
        times = Integer(name.substr(star + 1), line, 1, MAX_REPEAT, "a repeat");
        name.resize(star);
      }
      auto section = std::find_if(sections_.begin(), sections_.end(), [&](auto& s) { return s.name == name; });
      if (section == sections_.end()) Fail(line, "the form names '" + name + "', which is no section");
      for (int t = 0; t < times; ++t) form_.push_back(static_cast<int>(section - sections_.begin()));
    }
    form_line_ = line;
  }

  // Splits notes into tokens: brackets and bar lines stand alone, and a closing bracket keeps what follows it.
  static void Tokenize(std::string_view text, int line, Tokens& out) {
    static constexpr std::string_view breaks = " \t|()[]";
    size_t at = 0;
    while (at < text.size()) {
      char c = text[at];
      if (c == ' ' || c == '\t') {
        ++at;
        continue;
      }
      size_t end = at + 1;
      if (c != '|' && c != '(' && c != '[')
        while (end < text.size() && breaks.find(text[end]) == std::string_view::npos) ++end;
      out.push_back({std::string(text.substr(at, end - at)), line});
      at = end;
    }
  }

  // --- Chords ---

  void ReadChords(Section& section, const std::string& text, int line) {
    Metre metre = section.metre.value_or(metre_);
    // Bars of slots; each slot is a chord, a hold ("_") or no chord ("-").
    std::vector<std::vector<std::string>> bars;
    size_t at = 0;
    while (at <= text.size()) {
      size_t bar = std::min(text.find('|', at), text.size());
      auto slots = Words(std::string_view(text).substr(at, bar - at));
      bool edge = at == 0 || bar == text.size();
      if (slots.empty() && !edge) Fail(line, "an empty bar");
      if (!slots.empty()) bars.push_back(std::move(slots));
      at = bar + 1;
    }
    if (bars.empty()) Fail(line, "the chords line holds no chord");
    int tick = section.chords_length;
    for (auto& slots : bars) {
      auto count = static_cast<int>(slots.size());
      if (metre.bar() % count)
        Fail(line, "a bar of " + metre.text() + " cannot be shared evenly by " + std::to_string(count) + " chords");
      int share = metre.bar() / count;
      for (auto& slot : slots) {
        if (slot == "_") {
          if (section.chords.empty()) Fail(line, "'_' holds the chord before it, and there is none");
          section.chords.back().end += share;
        } else {
          ChordSpan span{.start = tick, .end = tick + share};
          if (slot != "-") span.chord = ReadChord(slot, line);
          section.chords.push_back(span);
        }
        tick += share;
      }
    }
    section.chords_length = tick;
  }

  Chord ReadChord(const std::string& text, int line) const {
    auto pitch_class = [&](std::string_view note) {
      int letter =
          note.empty() ? -1 : LetterIndex(static_cast<char>(std::tolower(static_cast<unsigned char>(note[0]))));
      if (letter < 0 || !std::isupper(static_cast<unsigned char>(note[0]))) return -1;
      int pitch = LETTER_PITCH[letter];
      if (note.size() > 1 && note[1] == '#') ++pitch;
      if (note.size() > 1 && note[1] == 'b') --pitch;
      return (pitch + 12) % 12;
    };
    static const std::vector<std::pair<std::string, Quality>> qualities = {
        {"", Quality::Major},    {"m", Quality::Minor},      {"dim", Quality::Dim},      {"aug", Quality::Aug},
        {"sus2", Quality::Sus2}, {"sus4", Quality::Sus4},    {"7", Quality::Dom7},       {"maj7", Quality::Maj7},
        {"m7", Quality::Min7},   {"m7b5", Quality::HalfDim}, {"dim7", Quality::Dim7},    {"6", Quality::Six},
        {"m6", Quality::MinSix}, {"add9", Quality::Add9},    {"madd9", Quality::MinAdd9}};
    Chord chord;
    std::string_view rest = text;
    std::string_view bass;
    if (auto slash = rest.find('/'); slash != std::string_view::npos) {
      bass = rest.substr(slash + 1);
      rest = rest.substr(0, slash);
    }
    size_t root_size = rest.size() > 1 && (rest[1] == '#' || rest[1] == 'b') ? 2 : 1;
    chord.root = pitch_class(rest.substr(0, root_size));
    if (chord.root < 0) Fail(line, "'" + text + "' is not a chord: a chord starts with a root from A to G");
    auto quality =
        std::find_if(qualities.begin(), qualities.end(), [&](auto& q) { return q.first == rest.substr(root_size); });
    if (quality == qualities.end())
      Fail(line,
           "'" + text +
               "' is not a chord: the kinds are m, dim, aug, sus2, sus4, 7, maj7, m7, m7b5, dim7, 6, m6, add9, madd9");
    chord.quality = quality->second;
    if (!bass.empty() || text.find('/') != std::string::npos) {
      chord.bass = bass.size() <= 2 ? pitch_class(bass) : -1;
      if (chord.bass < 0 || (bass.size() == 2 && bass[1] != '#' && bass[1] != 'b'))
        Fail(line, "'" + text + "' is not a chord: after '/' comes a bass note from A to G");
    }
    return chord;
  }

  // --- Notes ---

  enum class ItemKind { Note, Rest, Bar, Dynamic, Ramp };

  struct Item {
    ItemKind kind = ItemKind::Note;
    int tick = 0;
    int length = 0;
    std::vector<int> keys;
    bool tie = false;
    int accent = 0;  // +1 louder, -1 softer
    int level = 0;   // a dynamic's velocity, or a ramp's direction
    int line = 0;
  };

  // What notes are read against while a line is laid out.
  struct Context {
    const Section* section = nullptr;
    const Part* part = nullptr;
    Metre metre;
    Key key;
    std::vector<std::string> phrases;  // being played, to refuse one that plays itself
    bool in_pattern = false;
  };

  // What a stretch of notes carries from one note to the next.
  struct Run {
    int octave = 4;
    int transpose = 0;
    int duration = QUARTER;
  };

  static constexpr std::array<std::pair<std::string_view, int>, 8> DYNAMICS = {
      {{"ppp", 20}, {"pp", 35}, {"p", 50}, {"mp", 64}, {"mf", 80}, {"f", 96}, {"ff", 110}, {"fff", 124}}};

  static int DrumKey(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, int>, 33> drums = {
        {{"kick", 36},     {"bigkick", 35},  {"snare", 38},   {"rim", 37},      {"clap", 39},    {"hat", 42},
         {"openhat", 46},  {"pedalhat", 44}, {"crash", 49},   {"ride", 51},     {"bell", 53},    {"splash", 55},
         {"china", 52},    {"floor", 41},    {"tomlow", 45},  {"tommid", 47},   {"tomhigh", 50}, {"tamb", 54},
         {"cowbell", 56},  {"shaker", 70},   {"cabasa", 69},  {"claves", 75},   {"woodhi", 76},  {"woodlow", 77},
         {"triangle", 81}, {"mutetri", 80},  {"bongohi", 60}, {"bongolow", 61}, {"congahi", 63}, {"congalow", 64},
         {"timbale", 65},  {"gong", 57},     {"chimes", 84}}};
    for (auto& [drum, key] : drums)
      if (drum == name) return key;
    return -1;
  }

  // Reads a value, dots and triplet mark at `at`; keeps the run's value when there is none.
  int ReadDuration(const std::string& text, size_t& at, Run& run, int line) const {
    size_t begin = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
    if (at == begin) {
      if (at < text.size() && (text[at] == '.' || text[at] == 't'))
        Fail(line, "'" + text + "': a dot or triplet mark follows a note value");
      return run.duration;
    }
    int value = std::atoi(text.substr(begin, at - begin).c_str());
    if (value != 1 && value != 2 && value != 4 && value != 8 && value != 16 && value != 32)
      Fail(line, "'" + text + "': a note value is 1, 2, 4, 8, 16 or 32");
    int ticks = WHOLE / value;
    int added = ticks;
    while (at < text.size() && text[at] == '.') {
      added /= 2;
      ticks += added;
      ++at;
    }
    if (at < text.size() && text[at] == 't') {
      ticks = ticks * 2 / 3;
      ++at;
    }
    run.duration = ticks;
    return ticks;
  }

  // Reads a pitch (letter, accidental, octave marks) at `at` as a key number.
  int ReadPitch(const std::string& text, size_t& at, const Context& context, const Run& run, int line) const {
    int letter = LetterIndex(text[at]);
    ++at;
    int pitch = LETTER_PITCH[letter];
    if (at < text.size() && (text[at] == '#' || text[at] == 'b' || text[at] == 'n')) {
      pitch += text[at] == '#' ? 1 : text[at] == 'b' ? -1 : 0;
      ++at;
    } else {
      pitch += context.key.accidentals[letter];
    }
    int octave = run.octave;
    while (at < text.size() && (text[at] == '\'' || text[at] == ',')) octave += text[at++] == '\'' ? 1 : -1;
    int key = 12 * (octave + 1) + pitch + run.transpose;
    if (key < 0 || key > 127) Fail(line, "'" + text + "' lies outside the keys of the synthesizer");
    return key;
  }

  // Reads a tie and an accent at the end of a note.
  void ReadEnding(const std::string& text, size_t& at, Item& item, int line) const {
    while (at < text.size()) {
      char c = text[at++];
      if (c == '~' && !item.tie)
        item.tie = true;
      else if ((c == '^' || c == '?') && !item.accent)
        item.accent = c == '^' ? 1 : -1;
      else
        Fail(line, "cannot read '" + text + "' as a note");
    }
  }

  // A count after '*', or 1.
  int ReadTimes(const std::string& text, size_t at, int line) const {
    if (at >= text.size()) return 1;
    if (text[at] != '*') Fail(line, "cannot read '" + text + "'");
    return Integer(text.substr(at + 1), line, 1, MAX_REPEAT, "a repeat");
  }

  // Lays out tokens from `begin` to `end` starting at `tick`; returns where they end.
  int Lay(const Tokens& tokens, size_t begin, size_t end, int tick, Context& context, Run& run,
          std::vector<Item>& out) {
    for (size_t i = begin; i < end; ++i) {
      const Token& token = tokens[i];
      const std::string& text = token.text;
      int line = token.line;
      char first = text[0];
      if (text == "|") {
        if (!context.in_pattern) out.push_back({.kind = ItemKind::Bar, .tick = tick, .line = line});
      } else if (text == "(") {
        size_t close = Matching(tokens, i, end);
        int times = ReadTimes(tokens[close].text, 1, tokens[close].line);
        for (int t = 0; t < times; ++t) tick = Lay(tokens, i + 1, close, tick, context, run, out);
        i = close;
      } else if (first == ')') {
        Fail(line, "')' closes no '('");
      } else if (text == "[") {
        i = LayChord(tokens, i, end, tick, context, run, out);
      } else if (first == ']') {
        Fail(line, "']' closes no '['");
      } else if (first == '!') {
        if (context.in_pattern) Fail(line, "a pattern holds no dynamics: write them on the part's line");
        std::string_view mark = std::string_view(text).substr(1);
        if (mark == "<" || mark == ">") {
          out.push_back({.kind = ItemKind::Ramp, .tick = tick, .level = mark == "<" ? 1 : -1, .line = line});
        } else {
          auto dynamic = std::find_if(DYNAMICS.begin(), DYNAMICS.end(), [&](auto& d) { return d.first == mark; });
          if (dynamic == DYNAMICS.end()) Fail(line, "'" + text + "' is not a dynamic: !ppp to !fff, !< or !>");
          out.push_back({.kind = ItemKind::Dynamic, .tick = tick, .level = dynamic->second, .line = line});
        }
      } else if (first == '@') {
        tick = LayPhrase(token, tick, context, run, out);
      } else if (first == '%') {
        tick = LayPattern(token, tick, context, run, out);
      } else if (first == '~') {
        if (text != "~") Fail(line, "cannot read '" + text + "'");
        auto last = std::find_if(out.rbegin(), out.rend(), [](auto& item) { return item.kind == ItemKind::Note; });
        if (last == out.rend() || last->tick + last->length != tick) Fail(line, "'~' ties no note");
        last->tie = true;
      } else if (first == 'R') {
        int times = ReadTimes(text, 1, line);
        out.push_back({.kind = ItemKind::Rest, .tick = tick, .length = context.metre.bar() * times, .line = line});
        tick += context.metre.bar() * times;
      } else if (first == 'r' && (text.size() == 1 || std::isdigit(static_cast<unsigned char>(text[1])))) {
        size_t at = 1;
        int length = ReadDuration(text, at, run, line);
        if (at != text.size()) Fail(line, "cannot read '" + text + "' as a rest");
        out.push_back({.kind = ItemKind::Rest, .tick = tick, .length = length, .line = line});
        tick += length;
      } else if (first == 'o' && !context.part->out.drums && text.size() == 2 &&
                 std::isdigit(static_cast<unsigned char>(text[1]))) {
        run.octave = text[1] - '0';
      } else {
        Item item{.kind = ItemKind::Note, .tick = tick, .line = line};
        size_t at = 0;
        item.keys.push_back(ReadSound(text, at, context, run, line));
        item.length = ReadDuration(text, at, run, line);
        ReadEnding(text, at, item, line);
        tick += item.length;
        out.push_back(std::move(item));
      }
    }
    return tick;
  }

  // One sound of a note or chord: a pitch, or a drum in the drums part.
  int ReadSound(const std::string& text, size_t& at, const Context& context, const Run& run, int line) const {
    if (context.part->out.drums) {
      size_t begin = at;
      while (at < text.size() && std::isalpha(static_cast<unsigned char>(text[at]))) ++at;
      int key = DrumKey(std::string_view(text).substr(begin, at - begin));
      if (key < 0) Fail(line, "'" + text + "' is not a drum of the list");
      return key;
    }
    if (LetterIndex(text[at]) < 0) Fail(line, "cannot read '" + text + "' as a note");
    return ReadPitch(text, at, context, run, line);
  }

  size_t Matching(const Tokens& tokens, size_t open, size_t end) const {
    int depth = 0;
    for (size_t i = open; i < end; ++i) {
      if (tokens[i].text == "(")
        ++depth;
      else if (tokens[i].text[0] == ')' && --depth == 0)
        return i;
    }
    Fail(tokens[open].line, "'(' is never closed");
  }

  size_t LayChord(const Tokens& tokens, size_t open, size_t end, int& tick, Context& context, Run& run,
                  std::vector<Item>& out) const {
    Item item{.kind = ItemKind::Note, .tick = tick, .line = tokens[open].line};
    size_t i = open + 1;
    for (; i < end && tokens[i].text[0] != ']'; ++i) {
      const std::string& text = tokens[i].text;
      size_t at = 0;
      int key = ReadSound(text, at, context, run, tokens[i].line);
      if (at != text.size()) Fail(tokens[i].line, "'" + text + "': the notes of a chord take the value after ']'");
      item.keys.push_back(key);
    }
    if (i == end) Fail(tokens[open].line, "'[' is never closed");
    if (item.keys.empty()) Fail(tokens[open].line, "a chord holds no note");
    const std::string& close = tokens[i].text;
    size_t at = 1;
    item.length = ReadDuration(close, at, run, tokens[i].line);
    ReadEnding(close, at, item, tokens[i].line);
    tick += item.length;
    out.push_back(std::move(item));
    return i;
  }

  // "@name", "@name+5", "@name-12*2".
  int LayPhrase(const Token& token, int tick, Context& context, Run& run, std::vector<Item>& out) {
    const std::string& text = token.text;
    if (context.in_pattern) Fail(token.line, "a pattern plays no phrase");
    size_t at = 1;
    while (at < text.size() && (std::isalnum(static_cast<unsigned char>(text[at])) || text[at] == '_')) ++at;
    std::string name = text.substr(1, at - 1);
    int transpose = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
      size_t begin = at++;
      while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
      transpose = Integer(text.substr(begin, at - begin), token.line, -48, 48, "a transposition");
    }
    int times = ReadTimes(text, at, token.line);
    auto phrase = phrases_.find(name);
    if (phrase == phrases_.end()) Fail(token.line, "'" + name + "' is no phrase of this piece");
    if (std::find(context.phrases.begin(), context.phrases.end(), name) != context.phrases.end())
      Fail(token.line, "the phrase '" + name + "' plays itself");
    phrase->second.used = true;
    context.phrases.push_back(name);
    for (int t = 0; t < times; ++t) {
      Run inner{.octave = run.octave, .transpose = run.transpose + transpose};
      tick = Lay(phrase->second.tokens, 0, phrase->second.tokens.size(), tick, context, inner, out);
    }
    context.phrases.pop_back();
    return tick;
  }

  // "%name" for a bar of the section's chords, "%name*4" for four.
  int LayPattern(const Token& token, int tick, Context& context, Run& run, std::vector<Item>& out) {
    const std::string& text = token.text;
    int line = token.line;
    if (context.in_pattern) Fail(line, "a pattern plays no other pattern");
    if (context.part->out.drums) Fail(line, "a pattern follows chords, which the drums have not");
    size_t at = 1;
    while (at < text.size() && (std::isalnum(static_cast<unsigned char>(text[at])) || text[at] == '_')) ++at;
    std::string name = text.substr(1, at - 1);
    int bars = ReadTimes(text, at, line);
    auto pattern = patterns_.find(name);
    if (pattern == patterns_.end()) Fail(line, "'" + name + "' is no pattern of this piece");
    if (!context.section->chords_line) Fail(line, "the pattern '" + name + "' needs a chords line in the section");
    pattern->second.used = true;

    // The pattern once, over C major, in the part's octave at this point.
    Context over_c = context;
    over_c.key = Key{};
    over_c.in_pattern = true;
    Run inner{.octave = run.octave};
    std::vector<Item> notes;
    int length = Lay(pattern->second.tokens, 0, pattern->second.tokens.size(), 0, over_c, inner, notes);
    if (length <= 0) Fail(pattern->second.line, "the pattern '" + name + "' lasts no time");
    std::vector<Note> merged = JoinTies(notes);
    int c = 12 * (run.octave + 1);
    int lowest = 128;
    for (auto& note : merged)
      for (int key : note.keys) lowest = std::min(lowest, key);

    int from = tick;
    int to = tick + bars * context.metre.bar();
    if (to > context.section->chords_length)
      Fail(line, "the pattern '" + name + "' runs past the end of the section's chords");
    for (auto& span : context.section->chords) {
      int start = std::max(span.start, from);
      int stop = std::min(span.end, to);
      if (start >= stop || !span.chord) continue;
      for (int base = start; base < stop; base += length) {
        for (auto& note : merged) {
          int at_tick = base + note.tick;
          if (at_tick >= stop) break;
          Item item{
              .kind = ItemKind::Note, .tick = at_tick, .length = std::min(note.length, stop - at_tick), .line = line};
          for (int key : note.keys) item.keys.push_back(OverChord(key, c, lowest, *span.chord, line));
          item.accent = note.velocity;
          out.push_back(std::move(item));
        }
      }
    }
    out.push_back({.kind = ItemKind::Rest, .tick = from, .length = to - from, .line = line});
    return to;
  }

  // A key of a pattern written over C, played over the chord.
  int OverChord(int key, int c, int lowest, const Chord& chord, int line) const {
    int offset = key - c;
    int octave = offset >= 0 ? offset / 12 : -((-offset + 11) / 12);
    int pitch = offset - 12 * octave;
    const auto [third, fifth, seventh] = CHORD_TONES[static_cast<size_t>(chord.quality)];
    int interval = pitch == 4 ? third : pitch == 7 ? fifth : pitch == 11 ? seventh : pitch;
    int root = chord.root > 6 ? chord.root - 12 : chord.root;
    int played = c + 12 * octave + root + interval;
    if (key == lowest && pitch == 0 && chord.bass >= 0) {
      int shift = ((chord.bass - chord.root) % 12 + 12) % 12;
      played += shift > 5 ? shift - 12 : shift;  // the nearer of the bass notes above and below the root
    }
    if (played < 0 || played > 127) Fail(line, "a pattern's note lies outside the keys of the synthesizer");
    return played;
  }

  // Joins tied notes into one, a note for each key; notes keep their accent in `velocity` until the dynamics are
  // applied.
  std::vector<Note> JoinTies(const std::vector<Item>& items) const {
    std::vector<Note> notes;
    std::vector<std::pair<int, size_t>> held;  // a tied key and the note that it lengthens
    int held_until = 0;
    int held_line = 0;
    for (auto& item : items) {
      if (item.kind == ItemKind::Rest && !held.empty() && item.length > 0)
        Fail(held_line, "a tie must go straight on to a note of the same pitch, not to a rest");
      if (item.kind != ItemKind::Note) continue;
      if (!held.empty() && item.tick != held_until) Fail(held_line, "a tie must go straight on to its note");
      for (auto& [key, index] : held)
        if (std::find(item.keys.begin(), item.keys.end(), key) == item.keys.end())
          Fail(item.line, "a tie joins notes of the same pitch");
      std::vector<std::pair<int, size_t>> next;
      for (int key : item.keys) {
        auto tied = std::find_if(held.begin(), held.end(), [&](auto& h) { return h.first == key; });
        size_t index = 0;
        if (tied != held.end()) {
          index = tied->second;
          notes[index].length += item.length;
        } else {
          index = notes.size();
          notes.push_back({.tick = item.tick, .length = item.length, .keys = {key}, .velocity = item.accent});
        }
        if (item.tie) next.push_back({key, index});
      }
      held = std::move(next);
      held_until = item.tick + item.length;
      held_line = item.line;
    }
    if (!held.empty()) Fail(held_line, "a tie with no note after it");
    return notes;
  }

  // Lays out one part's line in a section, checks its bars and gives each note its velocity.
  // A section without chords takes its length from its first line: `section_length` 0 is set here.
  std::vector<Note> LayLine(const Section& section, const Part& part, const Tokens& tokens, Metre metre, Key key,
                            int& section_length) {
    Context context{.section = &section, .part = &part, .metre = metre, .key = std::move(key)};
    Run run{.octave = part.octave};
    std::vector<Item> items;
    int end = Lay(tokens, 0, tokens.size(), 0, context, run, items);
    int line = tokens.empty() ? section.line : tokens.front().line;

    // A phrase that ends with a bar line may be followed by another: two at one place are one.
    int last_bar = 0;
    for (auto& item : items) {
      if (item.kind != ItemKind::Bar) continue;
      int since = item.tick - last_bar;
      if (since % metre.bar()) {
        int number = last_bar / metre.bar() + 1;
        if (since < metre.bar())
          Fail(item.line, "bar " + std::to_string(number) + " of '" + part.out.name + "' holds " + Beats(since, metre) +
                              "; a bar of " + metre.text() + " holds " + Beats(metre.bar(), metre));
        Fail(item.line, "the notes of '" + part.out.name + "' from bar " + std::to_string(number) +
                            " to this bar line hold " + Beats(since, metre) + ", which is no whole number of " +
                            metre.text() + " bars");
      }
      last_bar = item.tick;
    }
    if (section_length && end != section_length)
      Fail(line, "'" + part.out.name + "' lasts " + Bars(end, metre) + " in section '" + section.name +
                     "', which lasts " + Bars(section_length, metre));
    if (end % metre.bar())
      Fail(line, "'" + part.out.name + "' lasts " + Beats(end, metre) + ", which is no whole number of bars");
    if (!section_length) section_length = end;

    // Dynamics, with crescendos reaching the next dynamic on the line.
    std::vector<Item> notes_only;
    for (auto& item : items)
      if (item.kind == ItemKind::Note || item.kind == ItemKind::Rest) notes_only.push_back(item);
    std::vector<Note> notes = JoinTies(notes_only);
    std::vector<const Item*> marks;
    for (auto& item : items)
      if (item.kind == ItemKind::Dynamic || item.kind == ItemKind::Ramp) marks.push_back(&item);
    auto level_at = [&](int tick) {
      double level = 80;
      for (size_t m = 0; m < marks.size(); ++m) {
        const Item& mark = *marks[m];
        if (mark.tick > tick) break;
        if (mark.kind == ItemKind::Dynamic) {
          level = mark.level;
          continue;
        }
        auto target = std::find_if(marks.begin() + static_cast<long>(m) + 1, marks.end(),
                                   [](auto* i) { return i->kind == ItemKind::Dynamic; });
        if (target == marks.end()) Fail(mark.line, "a crescendo or diminuendo needs a dynamic after it on the line");
        if ((mark.level > 0) != ((*target)->level > level) || (*target)->level == level)
          Fail(mark.line,
               mark.level > 0 ? "a crescendo must reach a louder dynamic" : "a diminuendo must reach a softer dynamic");
        if (tick < (*target)->tick) {
          double span = (*target)->tick - mark.tick;
          return level + ((*target)->level - level) * (span > 0 ? (tick - mark.tick) / span : 1.0);
        }
      }
      return level;
    };
    for (auto& mark : marks)
      if (mark->kind == ItemKind::Ramp) level_at(mark->tick);  // checks every ramp, even one over no note
    for (auto& note : notes) {
      double velocity = level_at(note.tick) + note.velocity * (note.velocity > 0 ? 16 : 20);
      note.velocity = std::clamp(static_cast<int>(std::lround(velocity)), 1, 127);
    }
    return notes;
  }

  // --- The form in time ---

  void Lay() {
    struct Laid {
      std::vector<std::pair<const Part*, std::vector<Note>>> parts;
      int length = 0;
    };
    std::vector<Laid> laid(sections_.size());
    for (size_t s = 0; s < sections_.size(); ++s) {
      const Section& section = sections_[s];
      Metre metre = section.metre.value_or(metre_);
      Key key = section.key.value_or(key_);
      int length = section.chords_line ? section.chords_length : 0;
      if (length % metre.bar())
        Fail(section.chords_line, "the chords last " + Beats(length, metre) + ", which is no whole number of bars");
      if (section.lines.empty() && !length) Fail(section.line, "the section '" + section.name + "' holds no notes");
      for (auto& [name, tokens] : section.lines) {
        const Part& part = *FindPart(name);
        laid[s].parts.push_back({&part, LayLine(section, part, tokens, metre, key, length)});
      }
      if (length <= 0) Fail(section.line, "the section '" + section.name + "' lasts no time");
      laid[s].length = length;
    }

    double time = 0;
    bool loop_found = loop_.empty();
    for (int index : form_) {
      const Section& section = sections_[index];
      Tempo tempo = section.tempo.value_or(tempo_);
      double quarters = static_cast<double>(laid[index].length) / QUARTER;
      // Seconds from the section's start to a tick, with the tempo moving steadily from start to end.
      auto seconds = [&](int tick) {
        double q = static_cast<double>(tick) / QUARTER;
        if (tempo.start == tempo.end) return time + q * 60 / tempo.start;
        double slope = (tempo.end - tempo.start) / quarters;
        return time + 60 / slope * std::log((tempo.start + slope * q) / tempo.start);
      };
      if (!loop_found && section.name == loop_) {
        score_.loop_start = time;
        loop_found = true;
      }
      for (auto& [part, notes] : laid[index].parts) {
        for (auto& note : notes) {
          for (int key : note.keys) {
            auto channel = static_cast<uint8_t>(part->out.channel);
            score_.events.push_back({.time = seconds(note.tick),
                                     .kind = MusicEvent::Kind::NoteOn,
                                     .channel = channel,
                                     .key = static_cast<uint8_t>(key),
                                     .velocity = static_cast<uint8_t>(note.velocity)});
            score_.events.push_back({.time = seconds(note.tick + note.length),
                                     .kind = MusicEvent::Kind::NoteOff,
                                     .channel = channel,
                                     .key = static_cast<uint8_t>(key)});
          }
        }
      }
      time = seconds(laid[index].length);
    }
    if (!loop_found) Fail(loop_line_, "the loop goes on from '" + loop_ + "', which the form never plays");
    score_.length = time;
    score_.loops = !loop_.empty();
    auto by_time = [](const MusicEvent& a, const MusicEvent& b) {
      return a.time != b.time ? a.time < b.time : a.kind < b.kind;
    };
    std::stable_sort(score_.events.begin(), score_.events.end(), by_time);
    // The notes that end right at the loop point belong to the pass before it.
    MusicEvent loop_point{.time = score_.loop_start, .kind = MusicEvent::Kind::NoteOn};
    score_.loop_event = static_cast<size_t>(
        std::lower_bound(score_.events.begin(), score_.events.end(), loop_point, by_time) - score_.events.begin());

    if (length_ > 0) {
      double beat = 60 / tempo_.start;
      if (std::abs(score_.length - length_) > beat) {
        char reason[200];
        std::snprintf(reason, sizeof reason, "the form lasts %.2f s, not %g: tempo %.2f would fit", score_.length,
                      length_, tempo_.start * score_.length / length_);
        Fail(length_line_, reason);
      }
    }
    for (auto& part : parts_) score_.parts.push_back(part.out);
    score_.tempo = tempo_.start;
    score_.metre = metre_.text();
    score_.key = key_.text;
  }

  std::string_view text_;
  std::string file_;
  Score score_;
  int last_line_ = 1;
  int statements_ = 0;
  Tempo tempo_;
  Metre metre_;
  Key key_;
  double length_ = 0;
  int length_line_ = 0;
  std::string loop_;
  int loop_line_ = 0;
  int form_line_ = 0;
  std::vector<Part> parts_;
  std::map<std::string, Named> phrases_;
  std::map<std::string, Named> patterns_;
  std::vector<Section> sections_;
  std::vector<int> form_;
};

}  // namespace

Score ReadScore(std::string_view text, const std::string& file, std::string path) {
  return Reader(text, file, std::move(path)).Read();
}

}  // namespace sound
