#pragma once

#include <optional>
#include <string>

#include "shared/chapter_loader.h"

// What sets one story chapter's start apart from the others', besides its tables.
struct ChapterOptions {
  bool phone = false;         // the phone conversation overlay
  bool counter_badge = true;  // the counter on a zone's frame
  bool music = true;          // starts the rotation of the background music
  ByName<TutorialPage> tutorial_pages;
};

// All that a story chapter's start module has to do: adds the widgets, loads the chapter and brings back what the
// profile keeps apart from the story's flags.
void StartChapter(Level& level, ChapterTables tables, const std::optional<std::string>& parameter,
                  const ChapterOptions& options = {});
