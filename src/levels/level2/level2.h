#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shared/chapter_loader.h"

// Chapter 2: out of the doctor's study, to the house on the outskirts, and after the kidnapper.
namespace level2 {

void Start(Level& level, const std::optional<std::string>& parameter);

std::vector<ProgressRule> ProgressTable();

}  // namespace level2
