// Reads a page of music line by line: the piece's settings, its parts, phrases and patterns, its sections with their
// chords and notes, and its form.
#include "sound/score_page.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <set>

#include "platform/load_error.h"

namespace sound::score {

// Indexes letters from c, so c is 0, d is 1 and b is 6, the order in which LETTER_PITCH is
// indexed. The match is case-sensitive, and -1 stands for any other character.
int LetterIndex(char letter) {
  static constexpr std::string_view letters = "cdefgab";
  auto at = letters.find(letter);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// The pointer refers to an element of `parts`, so it does not survive a later addition to that
// vector.
const Part* Page::FindPart(std::string_view name) const {
  for (auto& part : parts)
    if (part.out.name == name) return &part;
  return nullptr;
}

// Does not return: callers go on after a failed check as if it had passed, with no `return` of
// their own.
void PageFile::Fail(int line, const std::string& reason) const { throw platform::LoadError(file_, line, reason); }

// Reads the whole of `text` as one number; trailing characters or an empty string fail. Both `low`
// and `high` are accepted values, and `what` opens the error message.
double PageFile::Number(const std::string& text, int line, double low, double high, const std::string& what) const {
  double value = 0;
  // std::from_chars does not take a leading plus, so it is stepped over here. A lone "+" is left
  // in place and fails to parse.
  const char* begin = text.data() + (text.size() > 1 && text[0] == '+' ? 1 : 0);
  auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size())
    Fail(line, what + " must be a number, not '" + text + "'");
  // The range is printed with %g so that whole limits read as "20 to 400", without trailing zeros.
  if (value < low || value > high) {
    char range[64];
    std::snprintf(range, sizeof range, "%g to %g", low, high);
    Fail(line, what + " must be from " + range + ", not " + text);
  }
  return value;
}

// Works on the value and not the spelling, so "3.0" passes as 3 while "3.5" fails. The range check
// in Number comes first, which keeps the cast within an int.
int PageFile::Integer(const std::string& text, int line, int low, int high, const std::string& what) const {
  double value = Number(text, line, low, high, what);
  if (value != std::floor(value)) Fail(line, what + " must be a whole number, not " + text);
  return static_cast<int>(value);
}

// Writes a length in units of the metre's note value, with the remainder as a reduced fraction:
// two and a half units give "2 1/2 beats", half a unit gives "1/2 beats".
std::string Beats(int ticks, const Metre& metre) {
  int unit = WHOLE / metre.unit;
  int whole = ticks / unit;
  int rest = ticks % unit;
  std::string text;
  // The whole part is left out when there is just a fraction, but zero ticks still print as "0
  // beats".
  if (whole || !rest) text = std::to_string(whole);
  if (rest) {
    int divisor = std::gcd(rest, unit);
    text += (whole ? " " : "") + std::to_string(rest / divisor) + "/" + std::to_string(unit / divisor);
  }
  return text + (ticks == unit ? " beat" : " beats");
}

// Counts in bars when the length is an exact number of them, zero included, and otherwise falls
// back to beats.
std::string Bars(int ticks, const Metre& metre) {
  if (ticks % metre.bar() == 0) {
    int bars = ticks / metre.bar();
    return std::to_string(bars) + (bars == 1 ? " bar" : " bars");
  }
  return Beats(ticks, metre);
}

namespace {

std::string Trim(std::string_view text) {
  // The carriage return is in the set so that lines ending in "\r\n" lose it here, after being
  // split at the newline alone.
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
    // Trailing blanks leave nothing to find, so they add no empty word.
    if (begin == std::string_view::npos) break;
    size_t end = text.find_first_of(" \t", begin);
    if (end == std::string_view::npos) end = text.size();
    words.emplace_back(text.substr(begin, end - begin));
    at = end;
  }
  return words;
}

// Reads the statements one line at a time, each into the page or the piece's own settings.
class PageReader : PageFile {
 public:
  // Keeps a view of `text` and a reference to `score`, so both must outlive the reader.
  PageReader(std::string_view text, const std::string& file, Score& score)
      : PageFile(file), text_(text), score_(score) {}

  // Moves the page out, so a reader is good for one call.
  Page Read() {
    ReadLines();
    return std::move(page_);
  }

 private:
  void ReadLines() {
    int line = 0;
    size_t at = 0;
    // The `<=` gives a text without a final newline its last line, and an empty text one blank
    // line. As `at` moves one past the end after the last line, the loop then stops.
    while (at <= text_.size()) {
      size_t end = text_.find('\n', at);
      if (end == std::string_view::npos) end = text_.size();
      std::string_view raw = text_.substr(at, end - at);
      ++line;
      at = end + 1;
      // A comment starts with a '#' that starts a word; a sharp follows its letter.
      for (size_t hash = raw.find('#'); hash != std::string_view::npos; hash = raw.find('#', hash + 1)) {
        // In "key c# minor # home" the first '#' follows a letter and is kept, while the second
        // follows a space and cuts the line there.
        if (hash == 0 || raw[hash - 1] == ' ' || raw[hash - 1] == '\t') {
          raw = raw.substr(0, hash);
          break;
        }
      }
      std::string content = Trim(raw);
      if (content.empty()) continue;
      // Set after blank and comment lines are skipped, so this ends up as the line of the last
      // statement, not the last line of the text.
      page_.last_line = line;
      ++statements_;
      ReadStatement(content, line);
    }
  }

  // Picks the reader for one statement by its first word. The order of the checks sets the order
  // of a page: parts, phrases, patterns and piece settings, then sections, then the form.
  // `content` is not empty, so `words[0]` exists.
  void ReadStatement(const std::string& content, int line) {
    auto words = Words(content);
    const std::string& word = words[0];
    if (!score_.same_as.empty()) Fail(line, "a page that plays another piece holds nothing else");
    // With the form last, the section indices stored in it stay valid, because no section can be
    // added afterwards.
    if (!page_.form.empty()) Fail(line, "nothing may follow the form");
    if (word == "as") {
      // The count already includes this statement, so 1 means that nothing came before it.
      // Statements after it are stopped by the `same_as` check above.
      if (statements_ != 1 || words.size() != 2) Fail(line, "write 'as PATH', alone on the page");
      score_.same_as = words[1];
      score_.same_as_line = line;
      return;
    }
    if (word == "form") return ReadForm(words, line);
    if (word == "section") {
      if (words.size() != 2 || !IsName(words[1])) Fail(line, "write 'section NAME'");
      for (auto& section : page_.sections)
        if (section.name == words[1]) Fail(line, "the section '" + words[1] + "' is already written");
      page_.sections.push_back({.name = words[1], .line = line});
      return;
    }
    // Tested before the section branch because these three words work in both places: ahead of the
    // first section they set the piece's defaults, later they set the section last opened.
    if (word == "tempo" || word == "metre" || word == "key") return ReadSetting(words, line);
    // Once a section is open this branch either returns or fails, so the statements below it are
    // accepted just before the first section.
    if (!page_.sections.empty()) {
      // The colon must touch the label and be followed by a blank: "lead: c d" is a line for
      // `lead`, but "lead : c d" is refused. The size test keeps out a lone ":".
      if (word.size() > 1 && word.back() == ':') return ReadSectionLine(word.substr(0, word.size() - 1), content, line);
      Fail(line, "a section holds 'NAME: notes' lines and its tempo, metre and key; '" + word + "' is none of them");
    }
    if (word == "part") return ReadPart(words, line);
    if (word == "phrase" || word == "pattern") return ReadNamed(word, content, line);
    if (word == "length" || word == "gain" || word == "loop" || word == "title") return ReadPieceSetting(words, line);
    if (word.back() == ':') Fail(line, "notes belong in a section: write 'section NAME' first");
    Fail(line, "'" + word + "' is not a statement of a score");
  }

  // A name is a letter followed by letters, digits or underscores. The casts matter because the
  // character functions are undefined for negative values, which a plain char can hold.
  static bool IsName(std::string_view name) {
    if (name.empty() || !std::isalpha(static_cast<unsigned char>(name[0]))) return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
  }

  // Sets a tempo, metre or key on the open section, or on the page when there is none. A section
  // refuses a second value for the same setting, while on the page a later value replaces the
  // earlier one.
  void ReadSetting(const std::vector<std::string>& words, int line) {
    const std::string& word = words[0];
    Section* section = page_.sections.empty() ? nullptr : &page_.sections.back();
    if (word == "tempo") {
      Tempo tempo;
      if (words.size() == 2) {
        tempo.start = tempo.end = Number(words[1], line, 20, 400, "a tempo");
      } else if (words.size() == 4 && words[2] == "->" && section) {
        // A change of tempo needs a section to run across, so the four-word form is refused for
        // the piece's default.
        tempo.start = Number(words[1], line, 20, 400, "a tempo");
        tempo.end = Number(words[3], line, 20, 400, "a tempo");
      } else {
        Fail(line, section ? "write 'tempo 96' or 'tempo 96 -> 72'" : "write 'tempo 96'");
      }
      if (section) {
        if (section->tempo) Fail(line, "the section's tempo is already set");
        section->tempo = tempo;
      } else {
        page_.tempo = tempo;
      }
    } else if (word == "metre") {
      if (words.size() != 2) Fail(line, "write 'metre 3/4'");
      Metre metre = ReadMetre(words[1], line);
      if (section) {
        if (section->metre) Fail(line, "the section's metre is already set");
        section->metre = metre;
      } else {
        page_.metre = metre;
      }
    } else {
      Key key = ReadKey(words, line);
      if (section) {
        if (section->key) Fail(line, "the section's key is already set");
        section->key = key;
      } else {
        page_.key = key;
      }
    }
    // Chords are cut into bars as soon as their line is read, so a metre set after them would
    // disagree with the ticks already stored.
    if (section && (!section->lines.empty() || section->chords_line))
      Fail(line, "a section's tempo, metre and key come before its notes");
  }

  Metre ReadMetre(const std::string& text, int line) const {
    auto slash = text.find('/');
    if (slash == std::string::npos) Fail(line, "a metre reads like 3/4, not '" + text + "'");
    Metre metre;
    metre.beats = Integer(text.substr(0, slash), line, 1, 32, "a metre's beats");
    metre.unit = Integer(text.substr(slash + 1), line, 1, 32, "a metre's note value");
    // A power of two has a single bit set, so `unit & (unit - 1)` is zero for 8 (8 & 7) but 4 for
    // 6 (6 & 5). The lower limit of 1 has already ruled out zero.
    if (metre.unit & (metre.unit - 1)) Fail(line, "a metre's note value is 1, 2, 4, 8, 16 or 32");
    return metre;
  }

  // Works out the accidental that the key gives to each of the seven letters. In d minor, degree 5
  // has pitch 2 + 5 - 9 + 12 = 10 and falls on the letter b at 11, so b gets -1, a flat.
  Key ReadKey(const std::vector<std::string>& words, int line) const {
    // The number is the degree of the major scale, counted from 0, on which the mode starts: minor
    // starts on the sixth, so it has 5.
    static const std::vector<std::pair<std::string, int>> modes = {
        {"major", 0}, {"dorian", 1}, {"phrygian", 2}, {"lydian", 3}, {"mixolydian", 4}, {"minor", 5}, {"locrian", 6}};
    if (words.size() != 3) Fail(line, "write 'key d minor'");
    const std::string& tonic = words[1];
    int letter = tonic.empty() ? -1 : LetterIndex(tonic[0]);
    int accidental = 0;
    if (tonic.size() == 2 && tonic[1] == '#') accidental = 1;
    if (tonic.size() == 2 && tonic[1] == 'b') accidental = -1;
    // A two-character tonic whose second character is neither '#' nor 'b' leaves `accidental` at 0
    // and is caught here.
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
    // The pitch of the mode's first degree within the major scale; subtracting it below makes
    // degree 0 land on the tonic.
    int shift = LETTER_PITCH[mode->second];
    for (int degree = 0; degree < 7; ++degree) {
      // Degrees that run past the seventh wrap to the start of the table and need an octave added,
      // so that the scale keeps rising.
      int pitch =
          tonic_pitch + LETTER_PITCH[(degree + mode->second) % 7] - shift + ((degree + mode->second) >= 7 ? 12 : 0);
      // Consecutive degrees take consecutive letters, so the seven turns fill the seven entries of
      // `accidentals` once each.
      int target_letter = (letter + degree) % 7;
      // The remainder of a negative number is negative in C++, hence the second `+ 12` and `% 12`.
      // A difference above 6 then becomes the shorter way down: 11 turns into -1.
      int difference = ((pitch - LETTER_PITCH[target_letter]) % 12 + 12) % 12;
      if (difference > 6) difference -= 12;
      key.accidentals[target_letter] = difference;
    }
    return key;
  }

  void ReadPieceSetting(const std::vector<std::string>& words, int line) {
    const std::string& word = words[0];
    // Handled before the word count is checked, since a title may have several words. They are
    // joined by single spaces, so wider gaps in the line are not kept.
    if (word == "title") {
      std::string title;
      for (size_t i = 1; i < words.size(); ++i) title += (i > 1 ? " " : "") + words[i];
      score_.title = title;
      return;
    }
    if (words.size() != 2) Fail(line, "write '" + word + (word == "loop" ? " SECTION'" : " NUMBER'"));
    if (word == "length") {
      page_.length = Number(words[1], line, 1, 3600, "a length");
      page_.length_line = line;
    } else if (word == "gain") {
      score_.gain_db = Number(words[1], line, -40, 40, "a gain");
    } else {
      // Sections come later on the page, so the name cannot be looked up yet; it is stored with
      // its line.
      page_.loop = words[1];
      page_.loop_line = line;
    }
  }

  // Reads the name, then the instrument, which fixes the channel, then pairs of setting and value
  // in any order. The part joins the page once all of it has been accepted.
  void ReadPart(const std::vector<std::string>& words, int line) {
    if (words.size() < 3 || !IsName(words[1])) Fail(line, "write 'part NAME program 1..128' or 'part NAME drums'");
    if (page_.FindPart(words[1])) Fail(line, "the part '" + words[1] + "' is already written");
    // ReadSectionLine takes the label "chords" before it looks for a part, so a part of that name
    // could not be given notes.
    if (words[1] == "chords") Fail(line, "'chords' names the chords of a section, not a part");
    Part part;
    part.line = line;
    part.out.name = words[1];
    size_t at = 2;
    if (words[2] == "drums") {
      for (auto& other : page_.parts)
        if (other.out.drums) Fail(line, "a piece has one drums part, and '" + other.out.name + "' is already");
      part.out.drums = true;
      part.out.channel = DRUM_CHANNEL;
      at = 3;
    } else if (words[2] == "program" && words.size() >= 4) {
      // Pages count programs from 1 and the stored value counts from 0, so "program 1" is stored
      // as 0.
      part.out.program = Integer(words[3], line, 1, 128, "a program") - 1;
      int melodic =
          static_cast<int>(std::count_if(page_.parts.begin(), page_.parts.end(), [](auto& p) { return !p.out.drums; }));
      // `melodic` counts the parts before this one, so 15 means that this would be the sixteenth.
      // Fifteen and the drums fill the 16 MIDI channels.
      if (melodic == 15) Fail(line, "a piece has at most 15 parts besides the drums");
      // Channels go out in order of appearance and step over the drum channel, which stays
      // reserved even when the piece has no drums part.
      part.out.channel = melodic < DRUM_CHANNEL ? melodic : melodic + 1;
      at = 4;
    } else {
      Fail(line, "a part says 'program 1..128' or 'drums' first");
    }
    std::set<std::string> seen;
    for (; at < words.size(); at += 2) {
      const std::string& setting = words[at];
      // Checked before `words[at + 1]` is read, as the last setting may lack its value.
      if (at + 1 >= words.size()) Fail(line, "'" + setting + "' needs a value");
      if (!seen.insert(setting).second) Fail(line, "'" + setting + "' is given twice");
      const std::string& value = words[at + 1];
      if (setting == "volume") {
        part.out.volume = Integer(value, line, 0, 127, "a volume");
      } else if (setting == "pan") {
        // Maps -100..100 onto 1..127 with the centre at 64: -100 gives 64 - 63 = 1, 25 gives
        // 79.75, rounded to 80, and 100 gives 127.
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
    page_.parts.push_back(part);
  }

  // Stores the notes of a phrase or pattern under its name. Repeating the same kind and name adds
  // tokens to the entry, so long material can be spread over several lines.
  void ReadNamed(const std::string& kind, const std::string& content, int line) {
    auto colon = content.find(':');
    // `kind` is the first word of `content`, so a colon can only come after it and the subtraction
    // cannot wrap. Without a colon the name is empty and fails the next check, before `colon + 1`
    // is used.
    std::string name =
        colon == std::string::npos ? "" : Trim(std::string_view(content).substr(kind.size(), colon - kind.size()));
    if (!IsName(name)) Fail(line, "write '" + kind + " NAME: notes'");
    auto& table = kind == "phrase" ? page_.phrases : page_.patterns;
    auto& other = kind == "phrase" ? page_.patterns : page_.phrases;
    // Phrases and patterns live in two tables but share one set of names, so a name belongs to one
    // kind.
    if (other.count(name)) Fail(line, "'" + name + "' already names a " + (kind == "phrase" ? "pattern" : "phrase"));
    // An existing entry is left as it is, so `line` stays that of the first statement while each
    // token carries its own line.
    auto [entry, fresh] = table.try_emplace(name);
    if (fresh) entry->second.line = line;
    Tokenize(content.substr(colon + 1), line, entry->second.tokens);
  }

  // Called with a section open, so `back()` exists.
  void ReadSectionLine(const std::string& label, const std::string& content, int line) {
    Section& section = page_.sections.back();
    std::string notes = content.substr(content.find(':') + 1);
    if (label == "chords") {
      // A second chords line goes on from the first, as a part's lines do.
      if (!section.chords_line) section.chords_line = line;
      ReadChords(section, notes, line);
      return;
    }
    if (!page_.FindPart(label)) Fail(line, "'" + label + "' is not a part of this piece");
    // A search in a vector keeps the lines in the order in which their parts first appear, and a
    // repeated label continues its earlier tokens.
    auto entry = std::find_if(section.lines.begin(), section.lines.end(), [&](auto& l) { return l.first == label; });
    if (entry == section.lines.end()) entry = section.lines.insert(section.lines.end(), {label, {}});
    Tokenize(notes, line, entry->second);
  }

  // Expands the form into section indices: with A and B as the first two sections, "form A*2 B"
  // gives 0, 0, 1. A repeat is at least 1, so the form is not empty afterwards, which is what
  // ReadStatement tests.
  void ReadForm(const std::vector<std::string>& words, int line) {
    if (words.size() < 2) Fail(line, "write 'form A B A'");
    for (size_t i = 1; i < words.size(); ++i) {
      std::string name = words[i];
      int times = 1;
      if (auto star = name.find('*'); star != std::string::npos) {
        times = Integer(name.substr(star + 1), line, 1, MAX_REPEAT, "a repeat");
        name.resize(star);
      }
      auto section =
          std::find_if(page_.sections.begin(), page_.sections.end(), [&](auto& s) { return s.name == name; });
      if (section == page_.sections.end()) Fail(line, "the form names '" + name + "', which is no section");
      for (int t = 0; t < times; ++t) page_.form.push_back(static_cast<int>(section - page_.sections.begin()));
    }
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
      // A closing bracket is left out of this test, so it runs on to the next break: "[c e]2"
      // becomes "[", "c", "e" and "]2", which keeps the 2 with its group.
      if (c != '|' && c != '(' && c != '[')
        while (end < text.size() && breaks.find(text[end]) == std::string_view::npos) ++end;
      out.push_back({std::string(text.substr(at, end - at)), line});
      at = end;
    }
  }

  // Shares each bar evenly among its slots and adds the spans to the section. The spans adjoin: in
  // 4/4, "C _ G -" gives C two beats, G one and a span without a chord one.
  void ReadChords(Section& section, const std::string& text, int line) {
    // The page's metre can no longer change here, because a metre statement after the first
    // section applies to the section.
    Metre metre = section.metre.value_or(page_.metre);
    // Bars of slots; each slot is a chord, a hold ("_") or no chord ("-").
    std::vector<std::vector<std::string>> bars;
    size_t at = 0;
    while (at <= text.size()) {
      size_t bar = std::min(text.find('|', at), text.size());
      auto slots = Words(std::string_view(text).substr(at, bar - at));
      // The first and last stretches may be empty, so a line may open or close with '|'. An empty
      // stretch between two bar lines is refused.
      bool edge = at == 0 || bar == text.size();
      if (slots.empty() && !edge) Fail(line, "an empty bar");
      if (!slots.empty()) bars.push_back(std::move(slots));
      at = bar + 1;
    }
    if (bars.empty()) Fail(line, "the chords line holds no chord");
    // A further chords line starts at the tick where the previous one ended.
    int tick = section.chords_length;
    for (auto& slots : bars) {
      auto count = static_cast<int>(slots.size());
      // Shares must be whole ticks, or the slots would not add up to the bar.
      if (metre.bar() % count)
        Fail(line, "a bar of " + metre.text() + " cannot be shared evenly by " + std::to_string(count) + " chords");
      int share = metre.bar() / count;
      for (auto& slot : slots) {
        if (slot == "_") {
          if (section.chords.empty()) Fail(line, "'_' holds the chord before it, and there is none");
          // The hold lengthens the latest span, even across a bar line or from an earlier chords
          // line; after "-" it lengthens the span without a chord.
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

  // Splits a chord into root, kind and bass: "F#m7/C#" gives root 6, the kind for "m7" and bass 1.
  Chord ReadChord(const std::string& text, int line) const {
    auto pitch_class = [&](std::string_view note) {
      int letter =
          note.empty() ? -1 : LetterIndex(static_cast<char>(std::tolower(static_cast<unsigned char>(note[0]))));
      // Chord roots and basses are written in capitals, unlike a key's tonic, so the letter is
      // lowered for the lookup and its case checked apart.
      if (letter < 0 || !std::isupper(static_cast<unsigned char>(note[0]))) return -1;
      int pitch = LETTER_PITCH[letter];
      if (note.size() > 1 && note[1] == '#') ++pitch;
      if (note.size() > 1 && note[1] == 'b') --pitch;
      // Adding 12 first keeps the remainder from going negative: Cb is -1 and becomes 11, while B#
      // is 12 and becomes 0.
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
    // A '#' or 'b' right after the letter belongs to the root, so "Bbm" is B flat minor, not a
    // kind named "bm".
    size_t root_size = rest.size() > 1 && (rest[1] == '#' || rest[1] == 'b') ? 2 : 1;
    chord.root = pitch_class(rest.substr(0, root_size));
    // Also stops an empty root, as in "/C", before `substr(root_size)` below could start past the
    // end and throw.
    if (chord.root < 0) Fail(line, "'" + text + "' is not a chord: a chord starts with a root from A to G");
    auto quality =
        std::find_if(qualities.begin(), qualities.end(), [&](auto& q) { return q.first == rest.substr(root_size); });
    if (quality == qualities.end())
      Fail(line,
           "'" + text +
               "' is not a chord: the kinds are m, dim, aug, sus2, sus4, 7, maj7, m7, m7b5, dim7, 6, m6, add9, madd9");
    chord.quality = quality->second;
    // The search for '/' catches "C/", where the bass is empty but one was announced; without it
    // the slash would be ignored.
    if (!bass.empty() || text.find('/') != std::string::npos) {
      chord.bass = bass.size() <= 2 ? pitch_class(bass) : -1;
      // `pitch_class` ignores a second character that it does not know, so "C/Gx" would pass as
      // C/G without this test.
      if (chord.bass < 0 || (bass.size() == 2 && bass[1] != '#' && bass[1] != 'b'))
        Fail(line, "'" + text + "' is not a chord: after '/' comes a bass note from A to G");
    }
    return chord;
  }

  std::string_view text_;
  Score& score_;
  Page page_;
  // Counts statements, not lines, so comments and blank lines may come before an "as".
  int statements_ = 0;
};

}  // namespace

// Fills `score` while reading and returns the rest as the page. A broken rule ends the reading
// with platform::LoadError at the first offending line.
Page ReadPage(std::string_view text, const std::string& file, Score& score) {
  return PageReader(text, file, score).Read();
}

}  // namespace sound::score
