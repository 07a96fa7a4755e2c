#include "platform/guide_reader.h"

#include "platform/load_error.h"
#include "platform/platform.h"
#include "platform/xml_file.h"

namespace platform {

namespace {

struct GuideFile {
  std::string name;

  void Expect(const XmlElement& element, const std::string& expected) const {
    if (element.name == expected) return;
    throw LoadError(name, element.line, "expected <" + expected + ">, not <" + element.name + ">");
  }

  const std::string& Required(const XmlElement& element, const std::string& attribute) const {
    if (const std::string* value = element.Attribute(attribute)) return *value;
    throw LoadError(name, element.line, "<" + element.name + "> needs \"" + attribute + "\"");
  }

  GuideContents Contents(const XmlElement& element) const {
    GuideContents contents{Required(element, "header")};
    for (const XmlElement& entry : element.children) {
      Expect(entry, "entry");
      contents.chapters.push_back(entry.text);
    }
    return contents;
  }

  GuidePage Page(const XmlElement& element) const {
    Expect(element, "page");
    GuidePage page;
    for (const XmlElement& child : element.children) {
      if (child.name == "image") {
        page.images.push_back(Required(child, "src"));
      } else {
        Expect(child, "item");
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

  Guide Read() const {
    Guide guide;
    for (const XmlElement& element : ReadXmlFile(name, "guide").children) {
      if (element.name == "toc") {
        guide.toc = Contents(element);
      } else {
        guide.chapters.push_back(Chapter(element));
      }
    }
    return guide;
  }
};

}  // namespace

std::optional<Guide> GuideReader::Read(std::string_view path) const {
  const auto file = platform_.FindAsset(path);
  if (file.empty()) return std::nullopt;
  try {
    return GuideFile{file.string()}.Read();
  } catch (const LoadError& error) {
    platform_.ReportFault(error.what());
    return std::nullopt;
  }
}

}  // namespace platform
