#pragma once

#include "shared/app.h"

// The menu level and the chapters.
LevelCatalog GameLevels();
// The chapters of the three stories, in the order of play.
StoryChapters GameStories();
