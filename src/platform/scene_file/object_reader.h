#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/module_loader.h"
#include "platform/scene/scene_core.h"
#include "platform/scene_file/attributes.h"
#include "platform/scene_file/picture_reader.h"

namespace platform {

using PictureDeclarer = std::function<void(PictureDeclaration declaration)>;

// The pictures of a file's written-out elements, read before its objects and on any thread, as they touch nothing of
// the platform: the stand-ins of the objects and the <picture> declarations, each by its element, with what it asked of
// the element's attributes or the fault that it met. The elements must stay where they are until they are read.
class ReadyPictures {
 public:
  ReadyPictures(const std::vector<XmlElement>& elements, const Source& source);

  // What ReadStandIn and ReadPicture would give for the element, once; nothing when it was not read here.
  std::optional<std::optional<Picture>> TakeStandIn(Attributes& attributes);
  std::optional<PictureDeclaration> TakeDeclaration(const XmlElement& element);

 private:
  struct Ready {
    std::optional<Picture> stand_in;
    std::optional<PictureDeclaration> declaration;
    uint64_t asked = 0;
    std::exception_ptr fault;
  };
  void Read(const XmlElement& element, const Source& source);
  Ready* Take(const XmlElement& element);

  std::unordered_map<const XmlElement*, Ready> ready_;
};

// Turns the written-out elements of one scene file into blueprints, and declares their stand-ins. It makes no object,
// so a file that fails half way leaves none behind.
class ObjectReader {
 public:
  // What a reader for pictures alone reads binds no action and may bear the names of objects that exist.
  enum class Purpose { Objects, PicturesAlone };

  ObjectReader(Platform& platform, const Source& source, std::string_view module_path, const TreeOptions& options,
               const StringMap<ActionBinder>& actions, const PictureDeclarer& declare,
               Purpose purpose = Purpose::Objects)
      : platform_(platform),
        source_(source),
        module_path_(module_path),
        options_(options),
        actions_(actions),
        declare_(declare),
        purpose_(purpose) {}

  // Takes the pictures from there where it can, rather than reading them itself.
  void UseReadyPictures(ReadyPictures& ready) { ready_ = &ready; }

  static bool IsObject(std::string_view element_name);
  std::vector<Blueprint> ReadTrees(const std::vector<XmlElement>& elements);

 private:
  void Read(const XmlElement& element, bool omitted, std::vector<Blueprint>& siblings);
  void ReadPictureOf(Attributes& attributes, std::string_view name, Blueprint& object);
  void ReadGrid(Attributes& attributes, Blueprint& object);
  void ReadActions(Attributes& attributes, bool omitted, Blueprint& object);
  std::string Renamed(std::string_view name) const;

  Platform& platform_;
  const Source& source_;
  std::string_view module_path_;
  const TreeOptions& options_;
  const StringMap<ActionBinder>& actions_;
  const PictureDeclarer& declare_;
  Purpose purpose_;
  std::unordered_set<std::string> names_;
  int unnamed_pictures_ = 0;
  ReadyPictures* ready_ = nullptr;
};

}  // namespace platform
