#pragma once

#include <vector>

#include "platform/scene_file/definitions.h"

namespace platform {

// Writes out the repeats, templates and {...} of the elements. What a template makes bears the line of its use, which
// is in the file being read. The elements are used up. Throws LoadError.
std::vector<XmlElement> Expand(std::vector<XmlElement>&& elements, const Source& source);

}  // namespace platform
