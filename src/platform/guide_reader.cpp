/*
 * Turns a guide's XML into a Guide by walking down from file to chapter to page, appending in
 * document order. The same walk handles included files, adding to the same Guide, and each file's
 * name travels with it so that errors point at the right one. Errors are thrown from any depth and
 * caught only in Read.
 */
#include "platform/guide_reader.h"

#include "platform/load_error.h"
#include "platform/platform.h"
#include "platform/xml_file.h"

namespace platform {

namespace {

struct GuideFile {
  std::string name;
  bool included = false;

  void Expect(const XmlElement& element, const std::string& expected) const {
    if (element.name == expected) return;
    throw LoadError(name, element.line, "expected <" + expected + ">, not <" + element.name + ">");
  }

  const std::string& Required(const XmlElement& element, const std::string& attribute) const {
    if (const std::string* value = element.Attribute(attribute)) return *value;
    throw LoadError(name, element.line, "<" + element.name + "> needs \"" + attribute + "\"");
  }

  void AddContents(const XmlElement& element, GuideContents& contents) const {
    if (!included) contents.header = Required(element, "header");
    for (const XmlElement& entry : element.children) {
      Expect(entry, "entry");
      contents.chapters.push_back(entry.text);
    }
  }

  GuidePage Page(const XmlElement& element) const {
    Expect(element, "page");
    GuidePage page;
    for (const XmlElement& child : element.children) {
      if (child.name == "image") {
        page.images.push_back(Required(child, "src"));
      } else {
        Expect(child, "item");
        // Items "A" and "B" give "A&nl&B"; an empty item at the start adds no separator, as the
        // text is still empty.
        page.text += (page.text.empty() ? "" : "&nl&") + child.text;
      }
    }
    return page;
  }

  GuideChapter Chapter(const XmlElement& element) const {
    Expect(element, "chapter");
    GuideChapter chapter{Required(element, "header")};
    for (const XmlElement& page : element.children) chapter.pages.push_back(Page(page));
    return chapter;
  }

  void AddTo(Guide& guide) const {
    for (const XmlElement& element : ReadXmlFile(name, "guide").children) {
      if (element.name == "toc") {
        AddContents(element, guide.toc);
      } else if (element.name == "include" && !included) {
        // The path is relative to the folder of the including file, not to the asset root.
        const auto path = std::filesystem::path(name).parent_path() / Required(element, "file");
        GuideFile{path.string(), true}.AddTo(guide);
      } else {
        guide.chapters.push_back(Chapter(element));
      }
    }
  }
};

}  // namespace

std::optional<Guide> GuideReader::Read(std::string_view path) const {
  const auto file = platform_.FindAsset(path);
  if (file.empty()) return std::nullopt;
  try {
    // Filled locally, so that a fault in a late chapter or an included file discards everything
    // read before it.
    Guide guide;
    GuideFile{file.string()}.AddTo(guide);
    return guide;
  } catch (const LoadError& error) {
    platform_.ReportFault(error.what());
    return std::nullopt;
  }
}

}  // namespace platform
