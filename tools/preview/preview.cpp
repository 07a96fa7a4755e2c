/*
 * Puts trees of a scene file on the level layer and draws outlines, captions and picture sheets
 * over them on the interface layer. Start drives it all: it loads the level's other files and then
 * the requested one, and either lays out a sheet of pictures and stops, or attaches and prepares
 * the trees. The show and hide lists come after that and the outlines last, so that these reflect
 * what is finally visible. Objects are looked up by name, so loading has to come first.
 */
#include "preview/preview.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/display.h"
#include "platform/module_loader.h"
#include "platform/node.h"
#include "platform/scene_graph.h"
#include "platform/string_table.h"

namespace preview {

using platform::Color;
using platform::Kind;
using platform::Obj;
using platform::Rect;
using platform::Trigger;
using platform::Vec2;

namespace {

constexpr Color GATE_OUTLINE{0.2, 0.9, 1};
constexpr Color AREA_OUTLINE{0.4, 1, 0.3};
constexpr Color SHEET{0.3, 0.32, 0.35};
constexpr double CAPTION_SIZE = 11;

}  // namespace

void Preview::Start(const platform::LevelRequest&) {
  for (const char* table : {"assets/strings", "assets/strings_ce", "assets/strings_scr"})
    platform_.strings().Load(table);
  LoadLevelFiles();
  const Obj first = Load(request_.module_path);
  if (request_.pictures) return LayOutPictures();

  // Stored in the request itself, so that trees.back() below has an element when no tree was
  // named.
  if (request_.trees.empty()) request_.trees.push_back(first.name());
  for (const std::string& name : request_.trees) {
    const Obj tree = Find(name).AttachTo(platform_.scene().level_layer()).SetLive(true).SetAlp(1).SetScale(1);
    // The game moves zoom zones and close-ups to the middle; their objects lie around the origin.
    if (request_.centre || name.starts_with("zz_")) tree.SetPos(platform::FIELD_CENTRE);
    Prepare(tree);
  }
  // Applied after Prepare, so that a hidden object stays hidden under --all; a name in both lists
  // ends up hidden.
  for (const std::string& name : request_.show) Find(name).SetShown(true).SetAlp(1);
  for (const std::string& name : request_.hide) Find(name).SetVisible(false);
  if (request_.areas) OutlineAreas(Find(request_.trees.back()));
}

Obj Preview::Load(const std::string& module_path) {
  // Actions that the loader does not know get an empty handler, which lets a file load without the
  // game's logic behind it.
  const auto do_nothing = [](std::span<const std::string>) { return platform::Handler([] {}); };
  return platform_.loader().LoadTree(module_path, {.unknown_action = do_nothing});
}

// A location shows pictures of the files in its level's own folder, such as the inventory's.
void Preview::LoadLevelFiles() {
  constexpr std::string_view LEVELS = "assets/levels/";
  const std::string& path = request_.module_path;
  if (!path.starts_with(LEVELS)) return;
  // The search starts behind the prefix: "assets/levels/level1/inv/box" gives
  // "assets/levels/level1".
  const std::string folder = path.substr(0, path.find('/', LEVELS.size()));
  for (const std::filesystem::path& file : platform_.ListAssets(folder)) {
    // The requested file is left out here because Start loads it itself, to get its first tree.
    if (const std::string other = folder + "/" + file.stem().string(); other != path) Load(other);
  }
}

// A wrong name throws, so that a typing error on the command line ends the run with a message.
Obj Preview::Find(const std::string& name) const {
  if (!platform_.scene().Exists(name)) throw std::runtime_error("the file has no object \"" + name + "\"");
  return platform_.scene()[name];
}

void Preview::Prepare(const Obj& object) {
  // An alpha above zero is kept: 0.4 stays 0.4, while 0 becomes 1.
  if (request_.all) object.SetShown(true).SetAlp(object.alp() > 0 ? object.alp() : 1);
  object.OnPress([](const Obj& pressed) {
    std::cout << "press " << pressed.name() << std::endl;
    // A text field needs the focus before text can be typed into it and Entered can fire.
    if (pressed.kind() == Kind::TextEdit) pressed.SetFocus(true);
  });
  object.On(Trigger::Drop, [](const Obj& dropped) {
    std::cout << "drop " << dropped.name() << " at " << std::lround(dropped.pos().x) << ' '
              << std::lround(dropped.pos().y) << std::endl;
  });
  object.On(Trigger::Entered, [](const Obj& field) { std::cout << "enter " << field.text() << std::endl; });
  for (const Obj& child : object.children()) Prepare(child);
}

// Walks the tree from the top. Without --all, an object that takes no input, or is invisible and
// no gate, ends its whole branch; an invisible gate is still followed.
void Preview::OutlineAreas(const Obj& object) {
  const bool gate = object.node()->gate;
  if (!request_.all && (!object.input() || (!object.visible() && !gate))) return;
  // Tested again because --all lets objects without input get this far. One without bounds gets no
  // box, but its children are still visited.
  if (const auto area = object.ScreenBounds(); area && (object.input() || object.input_rect())) {
    AddBox(*area, {.stroke = gate ? GATE_OUTLINE : AREA_OUTLINE});
    AddCaption(object.name(), {area->centre().x, area->y - CAPTION_SIZE * 0.7});
  }
  for (const Obj& child : object.children()) OutlineAreas(child);
}

void Preview::LayOutPictures() {
  std::vector<const platform::Picture*> pictures;
  for (const auto& [res, picture] : platform_.pictures().all()) {
    if (res.find(*request_.pictures) != std::string::npos) pictures.push_back(&picture);
  }
  // Also keeps columns from being 0 in the divisions below.
  if (pictures.empty()) throw std::runtime_error("no picture's path contains \"" + *request_.pictures + "\"");
  std::ranges::sort(pictures, {}, &platform::Picture::res);

  const Rect screen = Rect::Around(platform::FIELD_CENTRE, platform_.display().size());
  // The factor favours columns over rows: 20 pictures give ceil(sqrt(26)) = 6 columns, and (20 +
  // 5) / 6 = 4 rows.
  const int columns = std::ceil(std::sqrt(pictures.size() * 1.3));
  const int rows = (pictures.size() + columns - 1) / columns;
  // What a picture may fill: its cell less 11 units of width and 22 of height, which leaves space
  // for the caption.
  const Vec2 cell{screen.w / columns, screen.h / rows}, room = cell - Vec2{CAPTION_SIZE, 2 * CAPTION_SIZE};
  AddBox(screen, {.fill = {SHEET}});
  for (int i = 0; const platform::Picture* picture : pictures) {
    const int row = i / columns, column = i % columns;
    const Vec2 centre{screen.x + (column + 0.5) * cell.x, (row + 0.5) * cell.y - CAPTION_SIZE / 2};
    // The 1.0 keeps small pictures at their own size; larger ones shrink until both sides fit.
    const double scale = std::min({1.0, room.x / picture->size.x, room.y / picture->size.y});
    AddToOverlay(Kind::Sprite).SetRes(picture->res).SetPos(centre).SetScale(scale);
    // With no slash in the path, rfind gives npos, and adding 1 wraps to 0, which keeps the whole
    // name.
    AddCaption(picture->res.substr(picture->res.rfind('/') + 1), centre + Vec2{0, (room.y + CAPTION_SIZE) / 2});
    ++i;
  }
}

// The counter makes the names distinct, "preview#1", "preview#2" and so on, as objects are found
// by name.
Obj Preview::AddToOverlay(Kind kind) {
  return platform_.scene().Create(kind, "preview#" + std::to_string(++added_), platform_.scene().interface_layer());
}

// Each box declares a picture under its own unique name, so boxes of different sizes and looks do
// not share one.
void Preview::AddBox(Rect area, platform::Layer look) {
  const Obj box = AddToOverlay(Kind::Sprite).SetPos(area.centre());
  look.size = {area.w, area.h};
  box.SetRes(platform_.pictures().Declare({.res = box.name(), .size = look.size, .layers = {look}}).res);
}

void Preview::AddCaption(const std::string& text, Vec2 at) {
  AddToOverlay(Kind::Text).SetFontSize(CAPTION_SIZE).SetRawText(text).SetPos(at).node()->text->style.shadow = true;
}

}  // namespace preview
