#include "platform/module_loader.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <thread>
#include <unordered_set>
#include <utility>

#include "platform/load_error.h"
#include "platform/platform.h"
#include "platform/scene_file/borrowed_picture.h"
#include "platform/scene_file/expander.h"
#include "platform/scene_file/object_reader.h"
#include "platform/scene_file/picture_reader.h"
#include "platform/scene_file/words.h"
#include "platform/scene_graph.h"
#include "platform/side_by_side.h"
#include "platform/string_map.h"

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

// A picture of the shared art that can be read without writing anything out first: its path and size stand as they are
// written, and it borrows nothing. Its layers are read when it is first painted.
bool IsPlainPicture(const XmlElement& element) {
  if (element.name != "picture" || element.Attribute("borrow")) return false;
  return std::ranges::none_of(
      element.attributes, [](const XmlAttribute& attribute) { return attribute.value.find('{') != std::string::npos; });
}

// The shared art as read from its files, before anything of it is handed to the pictures' catalog: reading it touches
// nothing but the files, so it may run on any thread.
struct SharedArtRead {
  Definitions definitions;
  // In the order in which they are declared. A plain picture comes with what it writes out, by its file.
  struct Entry {
    PictureDeclaration declaration;
    std::shared_ptr<std::pair<std::string, XmlElement>> written;
  };
  std::vector<Entry> entries;
  std::exception_ptr error;  // what stopped the reading; the definitions read until then are kept
};

// Every file's definitions come before any file's pictures, so the order of the files does not matter. The shared art
// holds the stand-ins of the whole game, and a screen shows few of them: a plain picture is declared by its path, size
// and corner, and promised the rest, which is written out and read the first time that it is painted. A fault found
// then is reported, and the picture draws nothing.
void ReadSharedArtFiles(const Platform& platform, SharedArtRead& read_art) {
  Definitions& definitions = read_art.definitions;
  std::vector<std::pair<std::string, XmlElement>> files;
  const std::vector<std::filesystem::path> paths = platform.ListAssets("assets/art");
  XmlFiles read(paths, "scene");
  for (size_t i = 0; i < paths.size(); ++i) {
    auto& [file, root] = files.emplace_back(paths[i].string(), read.Take(i));
    TakeDefinitions(root, file, definitions);
  }
  StringMap<PictureDeclaration> pictures;
  const auto add = [&](const std::string& file, int line, PictureDeclaration declaration) {
    const std::string res = declaration.picture.res;
    if (!pictures.emplace(res, std::move(declaration)).second) {
      throw LoadError(file, line, "the picture " + Quoted(res) + " is declared twice");
    }
  };
  StringMap<std::pair<std::string, XmlElement>> plain;  // by path, with the file that declares it
  for (auto& [file, root] : files) {
    const Source source{file, definitions};
    std::vector<XmlElement> written_out;
    for (XmlElement& element : root.children) {
      if (!IsPlainPicture(element)) {
        written_out.push_back(std::move(element));
        continue;
      }
      XmlElement outline{.name = element.name, .line = element.line, .attributes = element.attributes};
      PictureDeclaration declaration = ReadPicture(outline, source);
      declaration.picture.layers.clear();
      const std::string res = declaration.picture.res;
      add(file, element.line, std::move(declaration));
      plain.try_emplace(res, file, std::move(element));
    }
    for (const XmlElement& element : Expand(std::move(written_out), source)) {
      if (element.name != "picture") throw LoadError(file, element.line, "<" + element.name + "> is no shared art");
      add(file, element.line, ReadPicture(element, source));
    }
  }
  read_art.entries.reserve(pictures.size());
  for (auto& [res, declaration] : pictures) {
    const auto found = plain.find(res);
    read_art.entries.push_back({.declaration = std::move(declaration),
                                .written = found == plain.end() ? nullptr
                                                                : std::make_shared<std::pair<std::string, XmlElement>>(
                                                                      std::move(found->second))});
  }
}

SharedArtRead ReadSharedArt(const Platform& platform) {
  SharedArtRead read;
  try {
    ReadSharedArtFiles(platform, read);
  } catch (...) {
    read.entries.clear();
    read.error = std::current_exception();
  }
  return read;
}

// Hands what was read to the pictures' catalog; `definitions` are those read, where they now stay.
void DeclareSharedArt(Platform& platform, const Definitions& definitions, std::vector<SharedArtRead::Entry> entries,
                      const PictureDeclarer& declare) {
  for (auto& [declaration, written] : entries) {
    if (!written) {
      declare(std::move(declaration));
      continue;
    }
    platform.pictures().Promise(declaration.picture, [&platform, &definitions, written](const Picture& given) {
      try {
        const Source source{written->first, definitions};
        std::vector<XmlElement> one;
        one.push_back(written->second);
        std::vector<XmlElement> elements = Expand(std::move(one), source);
        if (elements.size() != 1 || elements.front().name != "picture") {
          throw LoadError(source.file, written->second.line, "a picture must write out to one <picture>");
        }
        return ReadPicture(elements.front(), source).picture;
      } catch (const LoadError& error) {
        platform.ReportFault(error.what());
        return given;
      }
    });
  }
}

// The shared art read on a thread of its own, from as early as the game wants, until it is first needed.
class SharedArtAhead {
 public:
  explicit SharedArtAhead(const Platform& platform) : thread_([this, &platform] { read_ = ReadSharedArt(platform); }) {}

  SharedArtRead Take() {
    thread_.join();
    return std::move(read_);
  }

 private:
  SharedArtRead read_;
  std::jthread thread_;  // last, as it writes the above
};

// A scene file read, with its templates and repeats written out, ready for its objects to be read.
struct ExpandedFile {
  std::string file;
  std::unique_ptr<Definitions> definitions;  // where the source of the elements points, so it must not move
  std::vector<XmlElement> elements;
  std::unique_ptr<ReadyPictures> pictures;  // read ahead with the file
};

// Touches nothing but the file and the definitions, so it may run on any thread.
ExpandedFile ReadAndExpand(const std::filesystem::path& file, const Definitions& shared) {
  ExpandedFile read{.file = file.string(),
                    .definitions = std::make_unique<Definitions>(Definitions{.shared = &shared})};
  XmlElement root = ReadXmlFile(file, "scene");
  TakeDefinitions(root, read.file, *read.definitions);
  read.elements = Expand(std::move(root.children), Source{read.file, *read.definitions});
  return read;
}

// The same, and the pictures of the file's elements too.
ExpandedFile ReadWithPictures(const std::filesystem::path& file, const Definitions& shared) {
  ExpandedFile read = ReadAndExpand(file, shared);
  read.pictures = std::make_unique<ReadyPictures>(read.elements, Source{read.file, *read.definitions});
  return read;
}

// Reads and expands scene files, and reads their pictures, on threads of their own, in the order given, before the
// game's thread builds their objects, and frees them after. At most MOST_AHEAD files are held read or being read at a
// time, so that a chapter's files are not all in memory at once. The next start or a stop drops what nobody has taken.
class AheadReader {
 public:
  void Start(std::vector<std::pair<std::string, std::filesystem::path>> files, const Definitions& shared) {
    Stop();
    for (auto& [module_path, file] : files) {
      places_.try_emplace(module_path, files_.size());
      files_.push_back(std::move(file));
    }
    reads_.emplace(
        files_.size(), [this, &shared](size_t index) { return ReadWithPictures(files_[index], shared); },
        SideBySide<ExpandedFile>::Limits{.threads = THREADS, .most_ahead = MOST_AHEAD});
  }

  // The file as read ahead: waited for while it is being read, and rethrowing what the reading threw. Nothing when it
  // was not asked for, or has been taken already, and then the caller reads it itself.
  std::optional<ExpandedFile> Take(std::string_view module_path) {
    const auto place = places_.find(module_path);
    if (place == places_.end()) return std::nullopt;
    const size_t index = place->second;
    places_.erase(place);
    return reads_->Take(index);
  }

  // Frees a file whose objects have been read on one of the threads, while they are there.
  void Discard(ExpandedFile&& spent) {
    if (reads_) reads_->Discard(std::move(spent));
  }

  // Lets the files being read end, and drops the rest.
  void Stop() {
    reads_.reset();
    places_.clear();
    files_.clear();
  }

 private:
  static constexpr size_t THREADS = 4;
  static constexpr size_t MOST_AHEAD = 8;

  std::vector<std::filesystem::path> files_;
  StringMap<size_t> places_;                       // of the files not yet taken, by module path
  std::optional<SideBySide<ExpandedFile>> reads_;  // last, so that its threads end before what they read goes
};

}  // namespace

struct ModuleLoader::State {
  explicit State(Platform& platform) : platform(platform) {}
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  Platform& platform;
  std::optional<Definitions> shared_art;
  std::unique_ptr<SharedArtAhead> shared_art_ahead;
  StringMap<ActionBinder> actions;
  std::optional<LevelRequest> request;
  bool loading = false;
  bool paused = false;
  std::unordered_set<std::string> read_for_pictures;  // by borrowed pictures; once is enough, as pictures stay
  // The pictures that only files read for their pictures have declared, and those files. A borrowed picture may draw
  // one only when it reads one of them itself: that another was painted first, and read it, is chance.
  StringMap<std::vector<std::string>> declared_by_reading;
  std::string reading;  // the file being read for its pictures
  // The borrowed pictures made so far, and the trees that they draw: they are drawn again from the scene on request.
  struct Borrowed {
    std::string tree;
    std::string module_path;
    Rect view;
    LeftOut left_out;
  };
  StringMap<Borrowed> borrowed;
  PictureDeclarer declare_picture = [this](PictureDeclaration declaration) { DeclarePicture(std::move(declaration)); };
  AheadReader ahead;  // last, so that its threads end before what they read goes

  // The trees of the scene file at the module path, with its stand-ins declared.
  std::vector<Blueprint> ReadTrees(std::string_view module_path, const TreeOptions& options,
                                   ObjectReader::Purpose purpose) {
    const Definitions& shared = SharedArt();
    std::optional<ExpandedFile> read;
    if (purpose == ObjectReader::Purpose::Objects) read = ahead.Take(module_path);
    if (!read) read = ReadAndExpand(FindSceneFile(module_path), shared);
    // The file's pictures are declared from here on, by its objects.
    struct Reading {
      std::string& now;
      std::string outer;
      ~Reading() { now = std::move(outer); }
    } const scope{reading,
                  std::exchange(reading, purpose == ObjectReader::Purpose::PicturesAlone ? std::string(module_path)
                                                                                         : std::string())};
    const Source source{read->file, *read->definitions};
    ObjectReader reader(platform, source, module_path, options, actions, declare_picture, purpose);
    if (read->pictures) reader.UseReadyPictures(*read->pictures);
    std::vector<Blueprint> trees = reader.ReadTrees(read->elements);
    ahead.Discard(std::move(*read));
    return trees;
  }

  // Read when first needed, and kept: it is not changed once read, so that the reading threads may use it.
  const Definitions& SharedArt() {
    if (shared_art) return *shared_art;
    SharedArtRead read = shared_art_ahead ? shared_art_ahead->Take() : ReadSharedArt(platform);
    shared_art_ahead.reset();
    const Definitions& definitions = shared_art.emplace(std::move(read.definitions));
    // A fault is told once, as when the files are read here; what was read before it stays.
    if (read.error) std::rethrow_exception(read.error);
    DeclareSharedArt(platform, definitions, std::move(read.entries), declare_picture);
    return definitions;
  }

  std::filesystem::path FindSceneFile(std::string_view module_path) const {
    const std::string resource = std::string(module_path) + ".xml";
    std::filesystem::path file = platform.FindAsset(resource);
    if (file.empty()) throw LoadError(resource, 0, "there is no such scene file");
    return file;
  }

  void DeclarePicture(PictureDeclaration declaration) {
    const std::string& res = declaration.picture.res;
    if (reading.empty()) {
      declared_by_reading.erase(res);
    } else if (const auto known = declared_by_reading.find(res); known != declared_by_reading.end()) {
      if (std::ranges::find(known->second, reading) == known->second.end()) known->second.push_back(reading);
    } else if (!platform.pictures().Find(res)) {
      declared_by_reading.try_emplace(res, std::vector{reading});
    }
    if (!declaration.borrowing) {
      platform.pictures().Declare(std::move(declaration.picture));
      return;
    }
    platform.pictures().Promise(declaration.picture, [this, borrowing = std::move(*declaration.borrowing)](
                                                         const Picture& given) { return Borrow(given, borrowing); });
  }

  // A file that cannot be read, or that lacks the tree, is a fault that the player does not see: the picture then
  // draws what it was given.
  Picture Borrow(const Picture& given, const Borrowing& borrowing) {
    const auto fault = [&](const std::string& what) {
      platform.ReportFault(given.res + " borrows from " + borrowing.module_path + ": " + what);
      return given;
    };
    std::vector<Blueprint> trees;
    try {
      for (const std::string& other : borrowing.also_read) {
        if (read_for_pictures.insert(other).second) ReadTrees(other, {}, ObjectReader::Purpose::PicturesAlone);
      }
      trees = ReadTrees(borrowing.module_path, {}, ObjectReader::Purpose::PicturesAlone);
    } catch (const LoadError& error) {
      return fault(error.what());
    }
    const auto tree =
        borrowing.tree.empty() ? trees.begin() : std::ranges::find(trees, borrowing.tree, &Blueprint::name);
    if (tree == trees.end()) return fault("there is no tree " + Quoted(borrowing.tree));
    borrowed.insert_or_assign(given.res,
                              Borrowed{tree->name, borrowing.module_path, borrowing.view, borrowing.left_out});
    // A tree that the level has built may have changed since it was read.
    const Node* live = platform.scene().Exists(tree->name) ? platform.scene()[tree->name].node() : nullptr;
    // A part that names a picture none of the files declares would be left out unseen.
    std::vector<std::string> undeclared;
    Picture made{.size = given.size,
                 .corner = given.corner,
                 .layers = live ? LayersOfTree(*live, borrowing.view, given.size, platform.pictures(), &undeclared,
                                               borrowing.left_out)
                                : LayersOfTree(*tree, borrowing.view, given.size, platform.pictures(), &undeclared,
                                               borrowing.left_out)};
    for (const std::string& what : undeclared) ReportUndeclared(given.res, borrowing.module_path, what);
    if (!live) ReportLuckyPictures(given.res, borrowing, made);
    return made;
  }

  // What the tree drew from a file that this picture does not read would be missing had it been painted first.
  void ReportLuckyPictures(const std::string& res, const Borrowing& borrowing, const Picture& made) {
    std::unordered_set<std::string_view> seen;
    const auto check = [&](const auto& self, const Picture& picture) -> void {
      for (const Layer& layer : picture.layers) {
        if (layer.shape != Layer::Shape::Use || !seen.insert(layer.text).second) continue;
        const auto read_here = [&](const std::string& file) {
          return file == borrowing.module_path ||
                 std::ranges::find(borrowing.also_read, file) != borrowing.also_read.end();
        };
        if (const auto found = declared_by_reading.find(layer.text);
            found != declared_by_reading.end() && std::ranges::none_of(found->second, read_here)) {
          ReportUndeclared(res, borrowing.module_path,
                           "'" + layer.text + "' is declared by " + found->second.front() + ", which it does not read");
        }
        if (const Picture* used = platform.pictures().Find(layer.text)) {
          platform.pictures().Ready(*used);  // a picture of the shared art is worked out only when first needed
          self(self, *used);
        }
      }
    };
    check(check, made);
  }

  void ReportUndeclared(std::string_view res, std::string_view module_path, std::string_view what) {
    platform.ReportFault(std::string(res) + " borrows from " + std::string(module_path) + ": " + std::string(what));
  }
};

ModuleLoader::ModuleLoader(Platform& platform) : state_(std::make_unique<State>(platform)) {}
ModuleLoader::~ModuleLoader() = default;

void ModuleLoader::DefineAction(std::string_view name, ActionBinder binder) {
  state_->actions.insert_or_assign(std::string(name), std::move(binder));
}

Obj ModuleLoader::LoadTree(std::string_view module_path, const TreeOptions& options) {
  SceneCore& scene = state_->platform.scene().core();
  Obj first;
  for (Blueprint& blueprint : state_->ReadTrees(module_path, options, ObjectReader::Purpose::Objects)) {
    const Obj tree = scene.Build(std::move(blueprint));
    if (!first.Exists()) first = tree;
  }
  scene.FindLatePictures();
  return first;
}

void ModuleLoader::ReadSharedArtAhead() {
  if (state_->shared_art || state_->shared_art_ahead) return;
  try {
    state_->shared_art_ahead = std::make_unique<SharedArtAhead>(state_->platform);
  } catch (const std::system_error&) {
    // without a thread of its own, the shared art is read when first needed
  }
}

void ModuleLoader::TakeSharedArt() { state_->SharedArt(); }

void ModuleLoader::ReadAhead(std::span<const std::string> module_paths) {
  const Definitions& shared_art = state_->SharedArt();
  std::vector<std::pair<std::string, std::filesystem::path>> files;
  for (const std::string& module_path : module_paths) {
    // A file that is not there is for LoadTree to report.
    if (std::filesystem::path file = state_->platform.FindAsset(module_path + ".xml"); !file.empty()) {
      files.emplace_back(module_path, std::move(file));
    }
  }
  state_->ahead.Start(std::move(files), shared_art);
}

void ModuleLoader::RedrawBorrowedFrom(const Obj& tree) {
  const Node* node = tree.node();
  if (!node) return;
  PictureCatalog& pictures = state_->platform.pictures();
  SceneGraph& scene = state_->platform.scene();
  for (auto& [res, borrowed] : state_->borrowed) {
    const Picture* old = pictures.Find(res);
    if (borrowed.tree != node->name || !old) continue;
    Picture redrawn = *old;
    std::vector<std::string> undeclared;
    redrawn.layers = LayersOfTree(*node, borrowed.view, old->size, pictures, &undeclared, borrowed.left_out);
    for (const std::string& what : undeclared) state_->ReportUndeclared(res, borrowed.module_path, what);
    pictures.Replace(std::move(redrawn));
    // What shows it painted it inside itself. Looked for each time, as a promised picture that uses it shows its layers
    // only once it has been painted.
    std::vector<std::string> users;
    for (const auto& [user, picture] : pictures.all()) {
      const auto uses = [&res](const Layer& layer) { return layer.shape == Layer::Shape::Use && layer.text == res; };
      if (std::ranges::any_of(picture.layers, uses)) users.push_back(user);
    }
    scene.ReleasePicture(res);
    for (const std::string& user : users) scene.ReleasePicture(user);
  }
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
  state_->ahead.Stop();
  state_->actions.clear();
  state_->paused = false;
}

}  // namespace platform
