#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shared/chapter_loader.h"

// Chapter 3: into the order's laboratory, through its floors, to the rescue and the credits.
namespace level3 {

void Start(Level& level, const std::optional<std::string>& parameter);

std::vector<ProgressRule> ProgressTable();

}  // namespace level3
