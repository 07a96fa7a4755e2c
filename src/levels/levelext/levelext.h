#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shared/chapter_loader.h"

// The bonus chapter: back at the observatory in winter, to stop the machine of mind power.
namespace levelext {

void Start(Level& level, const std::optional<std::string>& parameter);

std::vector<ProgressRule> ProgressTable();

}  // namespace levelext
