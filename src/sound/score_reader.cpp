// Reads a page of music and lays its form out in time, as the events that a synthesizer is told.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "sound/score.h"
#include "sound/score_notes.h"
#include "sound/score_page.h"

namespace sound {
namespace score {
namespace {

// Lays out every part's lines in every section, and then the sections in the order of the form, each at its tempo.
class FormLayer : PageFile {
 public:
  FormLayer(Page& page, const std::string& file, Score& score) : PageFile(file), page_(page), score_(score) {}

  // Works in two passes: each section is laid out once in ticks, then the form is walked and those
  // ticks become seconds, so a section played three times is laid once and timed three times. Fail
  // throws, which leaves the score half filled.
  void Lay() {
    struct Laid {
      std::vector<std::pair<const Part*, std::vector<Note>>> parts;
      int length = 0;
    };
    // Indexed as page_.sections is, so that an index from the form serves for both.
    std::vector<Laid> laid(page_.sections.size());
    for (size_t s = 0; s < page_.sections.size(); ++s) {
      const Section& section = page_.sections[s];
      Metre metre = section.metre.value_or(page_.metre);
      Key key = section.key.value_or(page_.key);
      // With no chords line the length starts at 0, and only the laying of the lines below can
      // raise it.
      int length = section.chords_line ? section.chords_length : 0;
      // In 3/4 a bar is 2880 ticks: chords of 5760 pass as two bars, while 7680 leave 1920 over
      // and are refused.
      if (length % metre.bar())
        Fail(section.chords_line, "the chords last " + Beats(length, metre) + ", which is no whole number of bars");
      if (section.lines.empty() && !length) Fail(section.line, "the section '" + section.name + "' holds no notes");
      for (auto& [name, tokens] : section.lines) {
        const Part& part = *page_.FindPart(name);
        laid[s].parts.push_back({&part, LayLine(page_, file(), section, part, tokens, metre, key, length)});
      }
      if (length <= 0) Fail(section.line, "the section '" + section.name + "' lasts no time");
      laid[s].length = length;
    }

    double time = 0;
    bool loop_found = page_.loop.empty();
    for (int index : page_.form) {
      const Section& section = page_.sections[index];
      Tempo tempo = section.tempo.value_or(page_.tempo);
      double quarters = static_cast<double>(laid[index].length) / QUARTER;
      // Seconds from the section's start to a tick, with the tempo moving steadily from start to end.
      auto seconds = [&](int tick) {
        double q = static_cast<double>(tick) / QUARTER;
        // A steady tempo needs its own case, as the slope would be 0 and is divided by below. At
        // 120 a quarter lasts 0.5 s.
        if (tempo.start == tempo.end) return time + q * 60 / tempo.start;
        double slope = (tempo.end - tempo.start) / quarters;
        // The integral of 60 / tempo over the quarters. From 120 down to 60 in 4 quarters the
        // slope is -15, and the whole takes -4 * ln(0.5), about 2.77 s: between the 2 s of a
        // steady 120 and the 4 s of a steady 60.
        return time + 60 / slope * std::log((tempo.start + slope * q) / tempo.start);
      };
      // Only the first time that the form plays the section counts; later repeats leave the loop
      // point where it is.
      if (!loop_found && section.name == page_.loop) {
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
      // The lambda reads `time` by reference, so this must follow the section's notes. A note that
      // ends with the section got its end from this same sum, and so equals the next section's
      // start exactly.
      time = seconds(laid[index].length);
    }
    if (!loop_found) Fail(page_.loop_line, "the loop goes on from '" + page_.loop + "', which the form never plays");
    score_.length = time;
    score_.loops = !page_.loop.empty();
    auto by_time = [](const MusicEvent& a, const MusicEvent& b) {
      // At equal times the order of the kinds in their enum decides, and the search for the loop
      // point must use this same order.
      return a.time != b.time ? a.time < b.time : a.kind < b.kind;
    };
    std::stable_sort(score_.events.begin(), score_.events.end(), by_time);
    // The notes that end right at the loop point belong to the pass before it.
    MusicEvent loop_point{.time = score_.loop_start, .kind = MusicEvent::Kind::NoteOn};
    score_.loop_event = static_cast<size_t>(
        std::lower_bound(score_.events.begin(), score_.events.end(), loop_point, by_time) - score_.events.begin());

    if (page_.length > 0) {
      double beat = 60 / page_.tempo.start;
      // A form may miss the length asked for by up to one beat of the page's starting tempo, 0.5 s
      // at 120.
      if (std::abs(score_.length - page_.length) > beat) {
        char reason[200];
        // A form of 66 s at 120 that should last 60 is told 132.
        std::snprintf(reason, sizeof reason, "the form lasts %.2f s, not %g: tempo %.2f would fit", score_.length,
                      page_.length, page_.tempo.start * score_.length / page_.length);
        Fail(page_.length_line, reason);
      }
    }
    for (auto& part : page_.parts) score_.parts.push_back(part.out);
    score_.tempo = page_.tempo.start;
    score_.metre = page_.metre.text();
    score_.key = page_.key.text;
  }

 private:
  Page& page_;
  Score& score_;
};

}  // namespace
}  // namespace score

Score ReadScore(std::string_view text, const std::string& file, std::string path) {
  Score score;
  score.path = std::move(path);
  score.file = file;
  score::Page page = score::ReadPage(text, file, score);
  // Such a page has no sections or form read, so the checks below would refuse it.
  if (!score.same_as.empty()) return score;
  const score::PageFile page_file(file);
  if (page.sections.empty()) page_file.Fail(page.last_line, "the piece has no section");
  if (page.form.empty()) page_file.Fail(page.last_line, "the piece has no form");
  // Lays even the sections that the form leaves out, and comes before the checks below, which need
  // the finished `used` marks.
  score::FormLayer(page, file, score).Lay();
  // The map runs by name, so of several unplayed phrases the first by name is reported, not the
  // first written.
  for (auto& [name, phrase] : page.phrases)
    if (!phrase.used) page_file.Fail(phrase.line, "the phrase '" + name + "' is never played");
  for (auto& [name, pattern] : page.patterns)
    if (!pattern.used) page_file.Fail(pattern.line, "the pattern '" + name + "' is never played");
  return score;
}

}  // namespace sound
