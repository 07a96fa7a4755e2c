#include "platform/module_loader.h"

#include <algorithm>
#include <utility>

#include "platform/load_error.h"
#include "platform/platform.h"
#include "platform/scene_file/expander.h"
#include "platform/scene_file/object_reader.h"
#include "platform/scene_file/picture_reader.h"
#include "platform/scene_file/words.h"
#include "platform/scene_graph.h"

namespace platform {
namespace {

bool IsDefinition(const XmlElement& element) { return element.name == "color" || element.name == "template"; }

bool IsBuiltIn(std::string_view name) {
  return ObjectReader::IsObject(name) || IsLayer(name) || name == "picture" || name == "repeat" || name == "content";
}

// Moves the colours and templates that stand directly under <scene> out of it.
void TakeDefinitions(XmlElement& root, const std::string& file, Definitions& definitions) {
  const Source source{file, definitions};
  Attributes(root, source).RejectUnknown();
  for (const XmlElement& element : root.children) {
    if (!IsDefinition(element)) continue;
    Attributes attributes(element, source);
    const std::string name(attributes.Required(attributes.Text("name"), "name"));
    bool added = false;
    if (element.name == "color") {
      added = definitions.colors.emplace(name, attributes.Required(attributes.OneColor("value"), "value")).second;
      attributes.RejectUnknown();
    } else {
      added = !IsBuiltIn(name) && definitions.templates.emplace(name, element).second;
    }
    if (!added) attributes.Fail("the name " + Quoted(name) + " is taken");
  }
  std::erase_if(root.children, IsDefinition);
}

// Every file's definitions come before any file's pictures, so the order of the files does not matter.
Definitions ReadSharedArt(Platform& platform) {
  Definitions definitions;
  std::vector<std::pair<std::string, XmlElement>> files;
  for (const std::filesystem::path& path : platform.ListAssets("assets/art")) {
    auto& [file, root] = files.emplace_back(path.string(), ReadXmlFile(path, "scene"));
    TakeDefinitions(root, file, definitions);
  }
  StringMap<Picture> pictures;
  for (auto& [file, root] : files) {
    const Source source{file, definitions};
    for (const XmlElement& element : Expand(std::move(root.children), source)) {
      if (element.name != "picture") throw LoadError(file, element.line, "<" + element.name + "> is no shared art");
      Picture picture = ReadPicture(element, source);
      const std::string res = picture.res;
      if (!pictures.emplace(res, std::move(picture)).second) {
        throw LoadError(file, element.line, "the picture " + Quoted(res) + " is declared twice");
      }
    }
  }
  for (auto& [res, picture] : pictures) platform.pictures().Declare(std::move(picture));
  return definitions;
}

}  // namespace

struct ModuleLoader::State {
  Platform& platform;
  std::optional<Definitions> shared_art;
  StringMap<ActionBinder> actions;
  std::optional<LevelRequest> request;
  bool loading = false;
  bool paused = false;
};

ModuleLoader::ModuleLoader(Platform& platform) : state_(std::make_unique<State>(State{platform})) {}
ModuleLoader::~ModuleLoader() = default;

void ModuleLoader::DefineAction(std::string_view name, ActionBinder binder) {
  state_->actions.insert_or_assign(std::string(name), std::move(binder));
}

Obj ModuleLoader::LoadTree(std::string_view module_path, const TreeOptions& options) {
  Platform& platform = state_->platform;
  if (!state_->shared_art) state_->shared_art = ReadSharedArt(platform);

  const std::string resource = std::string(module_path) + ".xml";
  const std::filesystem::path file = platform.FindAsset(resource);
  if (file.empty()) throw LoadError(resource, 0, "there is no such scene file");
  XmlElement root = ReadXmlFile(file, "scene");
  Definitions definitions{.shared = &*state_->shared_art};
  TakeDefinitions(root, file.string(), definitions);

  const Source source{file.string(), definitions};
  ObjectReader reader(platform, source, module_path, options, state_->actions);
  SceneCore& scene = platform.scene().core();
  Obj first;
  for (Blueprint& blueprint : reader.ReadTrees(Expand(std::move(root.children), source))) {
    const Obj tree = scene.Build(std::move(blueprint));
    if (!first.Exists()) first = tree;
  }
  scene.FindLatePictures();
  return first;
}

void ModuleLoader::SwitchLevel(LevelRequest request) { state_->request = std::move(request); }
bool ModuleLoader::IsSwitchPending() const { return state_->request.has_value(); }
std::optional<LevelRequest> ModuleLoader::TakeLevelRequest() { return std::exchange(state_->request, std::nullopt); }
bool ModuleLoader::IsLevelLoading() const { return state_->loading; }
void ModuleLoader::SetLevelLoading(bool loading) { state_->loading = loading; }
bool ModuleLoader::IsLevelPaused() const { return state_->paused; }

void ModuleLoader::SetLevelPaused(bool paused) {
  state_->paused = paused;
  state_->platform.scene().level_layer().SetActive(!paused);
}

void ModuleLoader::Clear() {
  state_->actions.clear();
  state_->paused = false;
}

}  // namespace platform
