// Lays out the notes of a part's line in a section: values, pitches and drums, chords, ties, repeats, the phrases
// and patterns that it plays, and its dynamics.
#include "sound/score_notes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace sound::score {
namespace {

// The semitones above the root of the notes that a pattern's E, G and B play over each quality. A chord without a
// seventh plays the root above for B; the sixth and the added ninth take the seventh's place.
struct ChordTones {
  int third, fifth, seventh;
};
// OverChord picks a row by the number of the chord's Quality, so the rows must stand in the order
// of that enum; the assertion below compares their number, not their order.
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

// Lays out the tokens of a line against its section, its part, the key and the metre; a phrase or a pattern that it
// plays is laid out in place.
class LineLayer : PageFile {
 public:
  LineLayer(Page& page, const std::string& file) : PageFile(file), page_(page) {}

  // Works in passes over one list of items: Lay turns the tokens into items at their ticks, then
  // the bar lines and the length are checked, ties are joined, and last the dynamics turn each
  // note's accent into a velocity. `section_length` is 0 for a section's first line, which sets
  // it; the lines after it must last as long.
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
        // The last bar line passed this same check, so last_bar is a whole number of bars and the
        // division gives the number of the bar after it, counted from 1.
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
    // Catches what the bar lines do not: notes after the last one, or a line written without any.
    if (end % metre.bar())
      Fail(line, "'" + part.out.name + "' lasts " + Beats(end, metre) + ", which is no whole number of bars");
    if (!section_length) section_length = end;

    // Dynamics, with crescendos reaching the next dynamic on the line.
    std::vector<Item> notes_only;
    // Rests go along although they make no sound, as JoinTies needs them to refuse a tie that runs
    // into one.
    for (auto& item : items)
      if (item.kind == ItemKind::Note || item.kind == ItemKind::Rest) notes_only.push_back(item);
    std::vector<Note> notes = JoinTies(notes_only);
    std::vector<const Item*> marks;
    for (auto& item : items)
      if (item.kind == ItemKind::Dynamic || item.kind == ItemKind::Ramp) marks.push_back(&item);
    // The velocity at a tick, found by walking the marks up to it; Lay puts them out in order of
    // time, so the walk can stop at the first later one. It starts at 80, the level of mf. Of
    // several dynamics at one tick the last counts.
    auto level_at = [&](int tick) {
      double level = 80;
      for (size_t m = 0; m < marks.size(); ++m) {
        const Item& mark = *marks[m];
        if (mark.tick > tick) break;
        if (mark.kind == ItemKind::Dynamic) {
          level = mark.level;
          continue;
        }
        // A ramp aims at the first dynamic after it, passing over other ramps. Once the tick has
        // reached that dynamic, the walk goes on and the dynamic itself sets the level.
        auto target = std::find_if(marks.begin() + static_cast<long>(m) + 1, marks.end(),
                                   [](auto* i) { return i->kind == ItemKind::Dynamic; });
        if (target == marks.end()) Fail(mark.line, "a crescendo or diminuendo needs a dynamic after it on the line");
        if ((mark.level > 0) != ((*target)->level > level) || (*target)->level == level)
          Fail(mark.line,
               mark.level > 0 ? "a crescendo must reach a louder dynamic" : "a diminuendo must reach a softer dynamic");
        if (tick < (*target)->tick) {
          // From !p (50) to !f (96), a note halfway along gets 50 + 46 * 0.5 = 73.
          double span = (*target)->tick - mark.tick;
          return level + ((*target)->level - level) * (span > 0 ? (tick - mark.tick) / span : 1.0);
        }
      }
      return level;
    };
    for (auto& mark : marks)
      if (mark->kind == ItemKind::Ramp) level_at(mark->tick);  // checks every ramp, even one over no note
    for (auto& note : notes) {
      // note.velocity still holds the accent here: 1 adds 16 and -1 takes away 20. An accented
      // note at !f gets 96 + 16 = 112, a softened one 76.
      double velocity = level_at(note.tick) + note.velocity * (note.velocity > 0 ? 16 : 20);
      // An accent at !fff would reach 140 and is held at 127; a softened note at !ppp comes to 0
      // and is raised to 1, as MIDI takes a note-on of velocity 0 for a note-off.
      note.velocity = std::clamp(static_cast<int>(std::lround(velocity)), 1, 127);
    }
    return notes;
  }

 private:
  enum class ItemKind { Note, Rest, Bar, Dynamic, Ramp };

  // One thing on a laid-out line, at its tick from the start of the section. Notes alone fill
  // `keys`, a chord with several; bar lines and marks take no time, so their length stays 0.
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
    // A stack: LayPhrase pushes the name before it lays out the phrase and pops it after, so
    // playing a phrase twice in a row is allowed.
    std::vector<std::string> phrases;  // being played, to refuse one that plays itself
    // While set, Lay drops bar lines and refuses dynamics, phrases and further patterns.
    bool in_pattern = false;
  };

  // What a stretch of notes carries from one note to the next.
  struct Run {
    // A group in parentheses shares the Run around it, so an octave or value set inside carries on
    // after the group. Phrases and patterns are laid out with a Run of their own and leave the
    // caller's as it was.
    int octave = 4;
    // In semitones, added up through nested phrases: @a+5 played inside @b+2 sounds 7 higher.
    // Drums take no notice of it.
    int transpose = 0;
    int duration = QUARTER;
  };

  static constexpr std::array<std::pair<std::string_view, int>, 8> DYNAMICS = {
      {{"ppp", 20}, {"pp", 35}, {"p", 50}, {"mp", 64}, {"mf", 80}, {"f", 96}, {"ff", 110}, {"fff", 124}}};

  // Gives -1 for a name not in the list, which ReadSound turns into an error. The name must match
  // in full.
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
    // `at` is moved past what is read, so that the caller can go on from there or see that
    // something is left over.
    size_t begin = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
    if (at == begin) {
      if (at < text.size() && (text[at] == '.' || text[at] == 't'))
        Fail(line, "'" + text + "': a dot or triplet mark follows a note value");
      return run.duration;
    }
    int value = std::atoi(text.substr(begin, at - begin).c_str());
    // This refuses 0 too, before it is divided by.
    if (value != 1 && value != 2 && value != 4 && value != 8 && value != 16 && value != 32)
      Fail(line, "'" + text + "': a note value is 1, 2, 4, 8, 16 or 32");
    int ticks = WHOLE / value;
    int added = ticks;
    // Each dot adds half of what was added before it: "4.." is 1/4 + 1/8 + 1/16, or 7/16 of a
    // whole note.
    while (at < text.size() && text[at] == '.') {
      added /= 2;
      ticks += added;
      ++at;
    }
    if (at < text.size() && text[at] == 't') {
      // Three such notes fill the time of two plain ones. Multiplying first loses less to
      // whole-number division.
      ticks = ticks * 2 / 3;
      ++at;
    }
    // The dots and triplet mark are kept along with the value: after "c8." a bare "d" is a dotted
    // eighth as well, until another value is written.
    run.duration = ticks;
    return ticks;
  }

  // Reads a pitch (letter, accidental, octave marks) at `at` as a key number.
  int ReadPitch(const std::string& text, size_t& at, const Context& context, const Run& run, int line) const {
    // ReadSound has checked that a note letter stands here; LetterIndex gives a negative number
    // for anything else, which must not index the tables.
    int letter = LetterIndex(text[at]);
    ++at;
    int pitch = LETTER_PITCH[letter];
    // A written accidental replaces the key's rather than adding to it, so 'n' adds nothing and
    // gives the plain letter. It holds for this one note, not for the rest of the bar.
    if (at < text.size() && (text[at] == '#' || text[at] == 'b' || text[at] == 'n')) {
      pitch += text[at] == '#' ? 1 : text[at] == 'b' ? -1 : 0;
      ++at;
    } else {
      pitch += context.key.accidentals[letter];
    }
    // Octave marks shift this note alone; the run's octave stays as it is.
    int octave = run.octave;
    while (at < text.size() && (text[at] == '\'' || text[at] == ',')) octave += text[at++] == '\'' ? 1 : -1;
    // Octave 4 with a pitch of 0 gives 12 * 5 = 60, middle C.
    int key = 12 * (octave + 1) + pitch + run.transpose;
    if (key < 0 || key > 127) Fail(line, "'" + text + "' lies outside the keys of the synthesizer");
    return key;
  }

  // Reads a tie and an accent at the end of a note.
  void ReadEnding(const std::string& text, size_t& at, Item& item, int line) const {
    // Takes the tie and the accent in either order, at most one of each, and reads to the end of
    // the token, so a stray character is an error.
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
    // The count must be the last thing in the token, since all that follows '*' is handed to
    // Integer.
    if (at >= text.size()) return 1;
    if (text[at] != '*') Fail(line, "cannot read '" + text + "'");
    return Integer(text.substr(at + 1), line, 1, MAX_REPEAT, "a repeat");
  }

  // Lays out tokens from `begin` to `end` starting at `tick`; returns where they end.
  int Lay(const Tokens& tokens, size_t begin, size_t end, int tick, Context& context, Run& run,
          std::vector<Item>& out) {
    // Goes through the tokens once and adds to `out`, calling itself for groups, phrases and
    // patterns. The branches are tried in order, and what none of them takes is read as a note.
    for (size_t i = begin; i < end; ++i) {
      const Token& token = tokens[i];
      const std::string& text = token.text;
      int line = token.line;
      char first = text[0];
      if (text == "|") {
        // A phrase's bar lines land at ticks of the line that plays it and are checked there with
        // the line's own.
        if (!context.in_pattern) out.push_back({.kind = ItemKind::Bar, .tick = tick, .line = line});
      } else if (text == "(") {
        size_t close = Matching(tokens, i, end);
        int times = ReadTimes(tokens[close].text, 1, tokens[close].line);
        // Each pass reads the tokens again with the same Run, so an octave or value left at the
        // end of one pass holds at the start of the next.
        for (int t = 0; t < times; ++t) tick = Lay(tokens, i + 1, close, tick, context, run, out);
        i = close;
      } else if (first == ')') {
        // Groups jump past their own ')', so one that is met here has no partner.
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
        // The search goes back past bar lines and marks, and past the start of a phrase into the
        // notes before it. The note found must end at this very tick, so a rest in between makes
        // the tie fail.
        auto last = std::find_if(out.rbegin(), out.rend(), [](auto& item) { return item.kind == ItemKind::Note; });
        if (last == out.rend() || last->tick + last->length != tick) Fail(line, "'~' ties no note");
        last->tie = true;
      } else if (first == 'R') {
        int times = ReadTimes(text, 1, line);
        // Whole bars by the metre: "R*4" rests for four. Unlike "r", it leaves the run's note
        // value alone.
        out.push_back({.kind = ItemKind::Rest, .tick = tick, .length = context.metre.bar() * times, .line = line});
        tick += context.metre.bar() * times;
      } else if (first == 'r' && (text.size() == 1 || std::isdigit(static_cast<unsigned char>(text[1])))) {
        // The test above asks for "r" alone or followed by a digit, so that drums such as rim and
        // ride reach the note branch below.
        size_t at = 1;
        int length = ReadDuration(text, at, run, line);
        if (at != text.size()) Fail(line, "cannot read '" + text + "' as a rest");
        out.push_back({.kind = ItemKind::Rest, .tick = tick, .length = length, .line = line});
        tick += length;
      } else if (first == 'o' && !context.part->out.drums && text.size() == 2 &&
                 std::isdigit(static_cast<unsigned char>(text[1]))) {
        // "o5" puts the notes that follow in octave 5. In the drums part such a token is read as a
        // drum name instead.
        run.octave = text[1] - '0';
      } else {
        Item item{.kind = ItemKind::Note, .tick = tick, .line = line};
        size_t at = 0;
        // The parts of a note are read in a fixed order, each moving `at` on: in "c#'8.~" first
        // the pitch c#', then the value 8., then the tie.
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
      // The name ends at the first character that is no letter, which leaves the 8 of "kick8" to
      // be read as the value.
      size_t begin = at;
      while (at < text.size() && std::isalpha(static_cast<unsigned char>(text[at]))) ++at;
      int key = DrumKey(std::string_view(text).substr(begin, at - begin));
      if (key < 0) Fail(line, "'" + text + "' is not a drum of the list");
      return key;
    }
    if (LetterIndex(text[at]) < 0) Fail(line, "cannot read '" + text + "' as a note");
    return ReadPitch(text, at, context, run, line);
  }

  // Finds the ')' that closes the '(' at `open`, counting the groups nested in between. The
  // closing token may carry a count, as ")*3", so its first character alone is compared. The
  // search stops at `end`, the limit of the group or line being laid out.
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

  // Makes one item of all the chord's keys, so the value, tie and accent after ']' count for the
  // whole chord. Moves `tick` past it and returns the index of the closing token, from which Lay's
  // loop steps on.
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
      // Begins at the sign, so that Integer reads it with the digits.
      size_t begin = at++;
      while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
      transpose = Integer(text.substr(begin, at - begin), token.line, -48, 48, "a transposition");
    }
    int times = ReadTimes(text, at, token.line);
    auto phrase = page_.phrases.find(name);
    if (phrase == page_.phrases.end()) Fail(token.line, "'" + name + "' is no phrase of this piece");
    // Covers a phrase that comes back to itself through others as well as directly; without this
    // the calls would never end.
    if (std::find(context.phrases.begin(), context.phrases.end(), name) != context.phrases.end())
      Fail(token.line, "the phrase '" + name + "' plays itself");
    phrase->second.used = true;
    context.phrases.push_back(name);
    for (int t = 0; t < times; ++t) {
      // Made anew for each pass, so a repeat starts again from the caller's octave and a quarter
      // note, unlike a group in parentheses.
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
    auto pattern = page_.patterns.find(name);
    if (pattern == page_.patterns.end()) Fail(line, "'" + name + "' is no pattern of this piece");
    if (!context.section->chords_line) Fail(line, "the pattern '" + name + "' needs a chords line in the section");
    pattern->second.used = true;

    // The pattern once, over C major, in the part's octave at this point.
    Context over_c = context;
    over_c.key = Key{};
    over_c.in_pattern = true;
    // A phrase's transposition is not handed on: the pattern takes its pitches from the section's
    // chords.
    Run inner{.octave = run.octave};
    std::vector<Item> notes;
    int length = Lay(pattern->second.tokens, 0, pattern->second.tokens.size(), 0, over_c, inner, notes);
    // The loop over the chords below steps by this length and would not end with 0.
    if (length <= 0) Fail(pattern->second.line, "the pattern '" + name + "' lasts no time");
    // Ties are joined within the pattern, before it meets the chords, so a tie left open at its
    // end is an error.
    std::vector<Note> merged = JoinTies(notes);
    // The key of C in the octave where the pattern is played, from which OverChord measures each
    // note.
    int c = 12 * (run.octave + 1);
    // Starts above the highest key. The pattern's lowest key is the one that can take a chord's
    // bass note.
    int lowest = 128;
    for (auto& note : merged)
      for (int key : note.keys) lowest = std::min(lowest, key);

    int from = tick;
    int to = tick + bars * context.metre.bar();
    if (to > context.section->chords_length)
      Fail(line, "the pattern '" + name + "' runs past the end of the section's chords");
    for (auto& span : context.section->chords) {
      // Keeps the part of the chord's span that lies within the bars asked for. A span with no
      // chord stays silent.
      int start = std::max(span.start, from);
      int stop = std::min(span.end, to);
      if (start >= stop || !span.chord) continue;
      // The pattern starts afresh at each chord and repeats until the chord ends: with a one-bar
      // pattern and two chords of half a bar, its first half is played twice.
      for (int base = start; base < stop; base += length) {
        for (auto& note : merged) {
          int at_tick = base + note.tick;
          // JoinTies keeps the pattern's notes in order of their start, so the rest of them lie
          // past the chord too.
          if (at_tick >= stop) break;
          Item item{
              .kind = ItemKind::Note, .tick = at_tick, .length = std::min(note.length, stop - at_tick), .line = line};
          for (int key : note.keys) item.keys.push_back(OverChord(key, c, lowest, *span.chord, line));
          // JoinTies has left the accent in `velocity`; it goes back into an item because the
          // whole line passes through JoinTies again.
          item.accent = note.velocity;
          out.push_back(std::move(item));
        }
      }
    }
    // Makes no sound. Coming after the notes, it lets JoinTies refuse a tie out of the pattern,
    // and one into it where no chord sounds.
    out.push_back({.kind = ItemKind::Rest, .tick = from, .length = to - from, .line = line});
    return to;
  }

  // A key of a pattern written over C, played over the chord.
  int OverChord(int key, int c, int lowest, const Chord& chord, int line) const {
    int offset = key - c;
    // Rounds down for notes below C as well, where plain division would round towards zero: an
    // offset of -1 gives octave -1 and pitch 11, and -12 gives octave -1 and pitch 0.
    int octave = offset >= 0 ? offset / 12 : -((-offset + 11) / 12);
    int pitch = offset - 12 * octave;
    const auto [third, fifth, seventh] = CHORD_TONES[static_cast<size_t>(chord.quality)];
    // E, G and B become the chord's own tones; other notes keep their distance from the root.
    int interval = pitch == 4 ? third : pitch == 7 ? fifth : pitch == 11 ? seventh : pitch;
    // Roots above 6 are taken from the octave below, so that the notes stay near where they were
    // written: G is 5 down rather than 7 up.
    int root = chord.root > 6 ? chord.root - 12 : chord.root;
    // With c at 60, a written E (64) over A minor gives 60 + 0 - 3 + 3 = 60, the C of that chord.
    int played = c + 12 * octave + root + interval;
    if (key == lowest && pitch == 0 && chord.bass >= 0) {
      // The distance up from root to bass, 0 to 11; 12 is added because % keeps the sign of a
      // negative difference. For C over G it is 7, which the next line turns into 5 down.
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
    // Notes are kept by index, as adding to `notes` may move them in memory.
    std::vector<std::pair<int, size_t>> held;  // a tied key and the note that it lengthens
    int held_until = 0;
    int held_line = 0;
    for (auto& item : items) {
      if (item.kind == ItemKind::Rest && !held.empty() && item.length > 0)
        Fail(held_line, "a tie must go straight on to a note of the same pitch, not to a rest");
      if (item.kind != ItemKind::Note) continue;
      if (!held.empty() && item.tick != held_until) Fail(held_line, "a tie must go straight on to its note");
      // Every held key must sound again in the next note or chord, which may bring new keys
      // besides.
      for (auto& [key, index] : held)
        if (std::find(item.keys.begin(), item.keys.end(), key) == item.keys.end())
          Fail(item.line, "a tie joins notes of the same pitch");
      std::vector<std::pair<int, size_t>> next;
      for (int key : item.keys) {
        auto tied = std::find_if(held.begin(), held.end(), [&](auto& h) { return h.first == key; });
        size_t index = 0;
        if (tied != held.end()) {
          index = tied->second;
          // The first note grows and keeps its own start and accent; the accent of the note tied
          // to it is not used.
          notes[index].length += item.length;
        } else {
          index = notes.size();
          notes.push_back({.tick = item.tick, .length = item.length, .keys = {key}, .velocity = item.accent});
        }
        // The same index is handed on, so a chain of ties lengthens one note. In a tied chord the
        // keys that have just begun are held too.
        if (item.tie) next.push_back({key, index});
      }
      held = std::move(next);
      held_until = item.tick + item.length;
      held_line = item.line;
    }
    if (!held.empty()) Fail(held_line, "a tie with no note after it");
    return notes;
  }

  // A reference, as playing a phrase or pattern marks it as used in the caller's page.
  Page& page_;
};

}  // namespace

std::vector<Note> LayLine(Page& page, const std::string& file, const Section& section, const Part& part,
                          const Tokens& tokens, Metre metre, Key key, int& section_length) {
  return LineLayer(page, file).LayLine(section, part, tokens, metre, std::move(key), section_length);
}

}  // namespace sound::score
