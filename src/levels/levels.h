#pragma once

#include "shared/app.h"

// The menu level and the chapters.
LevelCatalog GameLevels();
