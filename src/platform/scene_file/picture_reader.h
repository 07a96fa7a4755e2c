#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/picture.h"
#include "platform/scene_file/attributes.h"
#include "platform/scene_file/borrowed_picture.h"

namespace platform {

bool IsLayer(std::string_view element_name);

// The stand-in that an element gives by its `size`, `corner`, `fill`, `icon` and layers; nothing when it has no size.
// The resource path is left to the caller.
std::optional<Picture> ReadStandIn(Attributes& attributes, const Source& source);

// A picture that draws a tree of another scene file as it stands when that file is loaded. The file is read only when
// the picture is first painted.
struct Borrowing {
  std::string module_path;             // as the loader takes it
  std::vector<std::string> also_read;  // files whose pictures the tree's draw, read first
  std::string tree;                    // none: the file's first
  Rect view;                           // the part of the tree, in its own coordinates, that fills the picture
  LeftOut left_out;                    // what it does not draw besides
};

struct PictureDeclaration {
  Picture picture;  // for a borrowed one, what it draws when the borrowing fails
  std::optional<Borrowing> borrowing;
};

// Reads a <picture> element.
PictureDeclaration ReadPicture(const XmlElement& element, const Source& source);

}  // namespace platform
