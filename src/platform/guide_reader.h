#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Platform;

struct GuidePage {
  std::string text;                 // its items, separated by "&nl&"
  std::vector<std::string> images;  // file names with their extensions
};

struct GuideChapter {
  std::string header;
  std::vector<GuidePage> pages;
};

struct GuideContents {
  std::string header;
  std::vector<std::string> chapters;
};

struct Guide {
  GuideContents toc;
  std::vector<GuideChapter> chapters;
};

// Reads a strategy guide:
//   <guide>
//     <toc header="Contents"><entry>The Hill</entry></toc>
//     <chapter header="The Hill">
//       <page><item>Open the trunk.</item><item>Take the wrench.</item><image src="hill_1.jpg"/></page>
//     </chapter>
//     <include file="en/level2.xml"/>
//   </guide>
// An included file is a guide too, whose entries and chapters are appended. It has no header and includes nothing.
class GuideReader {
 public:
  explicit GuideReader(Platform& platform) : platform_(platform) {}

  // Takes a resource path with its extension. Nothing when there is no such file; a bad one is a fault as well.
  std::optional<Guide> Read(std::string_view path) const;

 private:
  Platform& platform_;
};

}  // namespace platform
