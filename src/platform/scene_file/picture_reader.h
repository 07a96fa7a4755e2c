#pragma once

#include <optional>
#include <string_view>

#include "platform/picture.h"
#include "platform/scene_file/attributes.h"

namespace platform {

bool IsLayer(std::string_view element_name);

// The stand-in that an element gives by its `size`, `corner`, `fill`, `icon` and layers; nothing when it has no size.
// The resource path is left to the caller.
std::optional<Picture> ReadStandIn(Attributes& attributes, const Source& source);

// Reads a <picture> element.
Picture ReadPicture(const XmlElement& element, const Source& source);

}  // namespace platform
