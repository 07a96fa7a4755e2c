#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shared/chapter_loader.h"
#include "shared/profile_state.h"

// Chapter 1: from the psychologist's couch, over the hill and through the observatory, up to its tower.
namespace level1 {

void Start(Level& level, const std::optional<std::string>& parameter);

std::vector<ProgressRule> ProgressTable();
ByName<TutorialPage> TutorialPages();

}  // namespace level1
