#pragma once

#include <string>
#include <vector>

#include "sound/score_page.h"

namespace sound::score {

// A note laid out in a section: ticks from the section's start, with the keys it sounds.
struct Note {
  int tick = 0;
  int length = 0;
  std::vector<int> keys;
  int velocity = 0;
};

// Lays out one part's line in a section, checks its bars and gives each note its velocity, and marks the phrases and
// patterns that it plays. A section without chords takes its length from its first line: `section_length` 0 is set
// here. Throws platform::LoadError.
std::vector<Note> LayLine(Page& page, const std::string& file, const Section& section, const Part& part,
                          const Tokens& tokens, Metre metre, Key key, int& section_length);

}  // namespace sound::score
