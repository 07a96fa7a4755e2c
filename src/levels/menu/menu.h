#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shared/location.h"

// The menu level: the intro, the main menu and the pages behind it.
namespace menu {

void Start(Level& level, const std::optional<std::string>& parameter);

// The pages that can be visited during play, for a chapter's `menu_rooms`.
std::vector<LocationFactory> ChapterPages();

}  // namespace menu
