#pragma once

#include <string_view>

#include "platform/node.h"
#include "platform/scene_file/attributes.h"

namespace platform {

bool IsClipPart(std::string_view element_name);

// The length, poses, sequences and subtitles of an <anim> or a <video>.
Clip ReadClip(Kind kind, Attributes& attributes, const Source& source);

}  // namespace platform
