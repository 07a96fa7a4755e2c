#include "platform/xml_file.h"

#include <algorithm>
#include <fstream>
#include <pugixml.hpp>
#include <system_error>

#include "platform/load_error.h"

namespace platform {
namespace {

constexpr int MAX_DEPTH = 100;

class Converter {
 public:
  Converter(std::string file, std::string_view source) : file_(std::move(file)), source_(source) {}

  // Offsets are asked for in rising order, so each line feed is counted once.
  int LineAt(ptrdiff_t offset) {
    const size_t end = std::clamp<ptrdiff_t>(offset, counted_, source_.size());
    line_ += static_cast<int>(std::count(source_.begin() + counted_, source_.begin() + end, '\n'));
    counted_ = end;
    return line_;
  }

  // Fills in an element that is already in its place, so that nothing is moved.
  void Convert(pugi::xml_node node, int depth, XmlElement& element) {
    element.name = node.name();
    element.line = LineAt(node.offset_debug());
    if (depth > MAX_DEPTH) throw LoadError(file_, element.line, "elements are nested too deeply");
    element.attributes.reserve(std::distance(node.attributes_begin(), node.attributes_end()));
    for (const pugi::xml_attribute attribute : node.attributes()) {
      if (element.Attribute(attribute.name())) {
        throw LoadError(file_, element.line, std::string("attribute '") + attribute.name() + "' is given twice");
      }
      element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    element.children.reserve(std::distance(node.begin(), node.end()));
    for (const pugi::xml_node child : node.children()) {
      if (child.type() == pugi::node_element) {
        Convert(child, depth + 1, element.children.emplace_back());
      } else {
        element.text += child.value();
      }
    }
  }

 private:
  std::string file_;
  std::string_view source_;
  size_t counted_ = 0;
  int line_ = 1;
};

}  // namespace

const std::string* XmlElement::Attribute(std::string_view attribute) const {
  const auto found = std::ranges::find(attributes, attribute, &XmlAttribute::name);
  return found == attributes.end() ? nullptr : &found->value;
}

XmlElement ReadXmlFile(const std::filesystem::path& file, std::string_view root_name) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw LoadError(file.string(), 0, "cannot be read");
  // Read into a text of the file's size, taken only as a guess: a folder has none (and some file systems give it a
  // huge one), and a file may grow as it is read. One byte more shows the end; a read that fails ends the text.
  std::error_code no_size;
  const uintmax_t size = std::filesystem::file_size(file, no_size);
  std::string source(no_size ? 0 : size + 1, '\0');
  size_t filled = 0;
  while (stream.read(source.data() + filled, static_cast<std::streamsize>(source.size() - filled)),
         (filled += static_cast<size_t>(stream.gcount())) == source.size()) {
    source.resize(std::max<size_t>(2 * source.size(), 4096));
  }
  source.resize(filled);

  Converter converter(file.string(), source);
  pugi::xml_document document;
  const auto parsed = document.load_buffer(source.data(), source.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) throw LoadError(file.string(), converter.LineAt(parsed.offset), parsed.description());

  XmlElement root;
  converter.Convert(document.document_element(), 0, root);
  if (root.name != root_name) {
    throw LoadError(file.string(), root.line, "the root element must be <" + std::string(root_name) + ">");
  }
  if (const pugi::xml_node extra = document.document_element().next_sibling()) {
    throw LoadError(file.string(), converter.LineAt(extra.offset_debug()), "something follows the root element");
  }
  return root;
}

namespace {

// A thread is worth its start for a few files at least, and a few threads are all that such a folder wants; the thread
// that takes the files reads too.
size_t HelpersFor(size_t files) {
  constexpr size_t FILES_A_THREAD = 4, MOST_THREADS = 4;
  return std::max<size_t>(std::min(files / FILES_A_THREAD, MOST_THREADS), 1) - 1;
}

}  // namespace

XmlFiles::XmlFiles(std::span<const std::filesystem::path> files, std::string_view root_name)
    : files_(files.begin(), files.end()),
      root_name_(root_name),
      reads_(files_.size(), [this](size_t index) { return ReadXmlFile(files_[index], root_name_); },
             {.threads = HelpersFor(files_.size())}) {}

}  // namespace platform
