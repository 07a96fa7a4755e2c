/*
 * Turns the written-out XML elements of a scene file into Blueprint trees, and hands the pictures
 * met on the way to declare_. The walk is depth first: ReadTrees calls Read on a top element,
 * which reads its attributes through one Attributes, then recurses into the children.
 * ReadyPictures does the costly picture part of that walk beforehand, and ObjectReader takes its
 * results where they exist and reads the rest itself. The two meet by the address of an element,
 * so the elements must stay where they are from one to the other.
 */
#include "platform/scene_file/object_reader.h"

#include <algorithm>

#include "platform/platform.h"
#include "platform/scene_file/clip_reader.h"
#include "platform/scene_file/picture_reader.h"
#include "platform/scene_file/words.h"
#include "platform/scene_graph.h"

namespace platform {
namespace {

// "gate" and "sprite" share a kind; Read tells them apart again by the element's name.
constexpr std::pair<std::string_view, Kind> KINDS[] = {
    {"group", Kind::Group},         {"gate", Kind::Sprite}, {"sprite", Kind::Sprite}, {"anim", Kind::FrameAnimation},
    {"video", Kind::Video},         {"text", Kind::Text},   {"edit", Kind::TextEdit}, {"grid", Kind::Grid},
    {"particles", Kind::Particles}, {"timer", Kind::Timer}};

constexpr std::pair<std::string_view, Trigger> BINDINGS[] = {{"press", Trigger::Press},
                                                             {"enter", Trigger::Enter},
                                                             {"leave", Trigger::Leave},
                                                             {"drop", Trigger::Drop},
                                                             {"dragstart", Trigger::DragStart}};

std::optional<Kind> KindOf(std::string_view element_name) {
  for (const auto& [name, kind] : KINDS) {
    if (name == element_name) return kind;
  }
  return std::nullopt;
}

// Works by exclusion: a kind added to the enum counts as having a picture until it is listed here.
bool HasPicture(Kind kind) {
  return kind != Kind::Group && kind != Kind::Text && kind != Kind::TextEdit && kind != Kind::Timer;
}

void ReadCommon(Attributes& attributes, Blueprint& object) {
  object.pos = attributes.Point("at").value_or(object.pos);
  object.pos_z = attributes.Number("z").value_or(0);
  object.ang = attributes.Angle("ang").value_or(0);
  object.scale = attributes.Size("scale").value_or(object.scale);
  object.alp = attributes.Number("alp").value_or(1);
  object.color = attributes.OneColor("color").value_or(object.color);
  object.drawoff = attributes.Point("offset").value_or(object.drawoff);
  object.blend = attributes.Choice<Blend>("blend", {"normal", "multiply", "add"}).value_or(object.blend);
  object.crop = attributes.Area("crop");
  object.input_rect = attributes.Area("hit");
  object.visible = attributes.Flag("visible").value_or(true);
  object.active = attributes.Flag("active").value_or(true);
  object.drag = attributes.Flag("drag").value_or(false);
  object.realdrag = attributes.Flag("realdrag").value_or(false);
  object.mark = attributes.Flag("mark").value_or(false);
  // The handlers and the gate flag must be set by now. They only give the default: a sprite with a
  // press action takes input unless it says input="false".
  const bool wants_input = object.gate || object.input_rect || object.drag || !object.handlers.empty();
  object.input = attributes.Flag("input").value_or(object.input || wants_input);
}

void ReadText(Attributes& attributes, Kind kind, TextState& text) {
  // Either assignment replaces the whole TextState, style included, so both must come before the
  // style is read. With both attributes given, "text" wins over "raw".
  if (const auto raw = attributes.Text("raw")) text = {.text = std::string(*raw), .raw = true};
  if (const auto id = attributes.Text("text")) text = {.text = std::string(*id)};
  TextStyle& style = text.style;
  style.font.size = attributes.Positive("font").value_or(style.font.size);
  style.font.bold = attributes.Flag("bold").value_or(false);
  style.font.serif = attributes.Flag("serif").value_or(false);
  style.shadow = attributes.Flag("shadow").value_or(false);
  style.color = attributes.OneColor("ink").value_or(style.color);
  style.align = attributes.Choice<Align>("align", {"left", "centre", "right"}).value_or(style.align);
  style.valign = attributes.Choice<VerticalAlign>("valign", {"top", "middle", "bottom"}).value_or(style.valign);
  style.wrap_width = attributes.Number("wrap").value_or(0);
  // Asked for on an edit alone, so that "max" on a plain text is left for RejectUnknown.
  if (kind == Kind::TextEdit) text.max_length = attributes.Count("max").value_or(0);
}

void ReadEmitter(Attributes& attributes, Emitter& emitter) {
  emitter.rate = attributes.Positive("rate").value_or(emitter.rate);
  emitter.life = attributes.Positive("life").value_or(emitter.life);
  emitter.speed = attributes.Number("speed").value_or(emitter.speed);
  emitter.spread = attributes.Size("spread").value_or(emitter.spread);
}

}  // namespace

ReadyPictures::ReadyPictures(const std::vector<XmlElement>& elements, const Source& source) {
  for (const XmlElement& element : elements) Read(element, source);
}

// The same elements as ObjectReader::Read visits, and perhaps a few more, which are never asked for.
void ReadyPictures::Read(const XmlElement& element, const Source& source) {
  // The entry is made before the kind is known, so an element without a picture has an empty one.
  Ready& ready = ready_[&element];
  try {
    if (element.name == "picture") {
      ready.declaration = ReadPicture(element, source);
      return;
    }
    const std::optional<Kind> kind = KindOf(element.name);
    if (!kind) return;
    if (HasPicture(*kind)) {
      Attributes attributes(element, source);
      ready.stand_in = ReadStandIn(attributes, source);
      ready.asked = attributes.asked();
    }
  } catch (...) {
    // Kept rather than thrown, so that the fault surfaces when the walk reaches this element, and
    // the children are still read ahead.
    ready.fault = std::current_exception();
  }
  for (const XmlElement& child : element.children) Read(child, source);
}

// Null means that the element was not read ahead. A stored fault is thrown once and then
// forgotten.
ReadyPictures::Ready* ReadyPictures::Take(const XmlElement& element) {
  const auto found = ready_.find(&element);
  if (found == ready_.end()) return nullptr;
  if (found->second.fault) std::rethrow_exception(std::exchange(found->second.fault, {}));
  return &found->second;
}

std::optional<std::optional<Picture>> ReadyPictures::TakeStandIn(Attributes& attributes) {
  Ready* ready = Take(attributes.element());
  if (!ready) return std::nullopt;
  attributes.AlsoAsked(std::exchange(ready->asked, 0));
  return std::exchange(ready->stand_in, std::nullopt);
}

std::optional<PictureDeclaration> ReadyPictures::TakeDeclaration(const XmlElement& element) {
  Ready* ready = Take(element);
  return ready ? std::exchange(ready->declaration, std::nullopt) : std::nullopt;
}

bool ObjectReader::IsObject(std::string_view element_name) { return KindOf(element_name).has_value(); }

std::vector<Blueprint> ObjectReader::ReadTrees(const std::vector<XmlElement>& elements) {
  std::vector<Blueprint> trees;
  for (const XmlElement& element : elements) Read(element, false, trees);
  return trees;
}

// What is omitted is read all the same, so that a file's pictures get the same paths at every load.
void ObjectReader::Read(const XmlElement& element, bool omitted, std::vector<Blueprint>& siblings) {
  // A picture adds no object to the tree. It is declared as soon as it is reached, so that a grid
  // further down can look up its corner.
  if (element.name == "picture") {
    std::optional<PictureDeclaration> ready = ready_ ? ready_->TakeDeclaration(element) : std::nullopt;
    declare_(ready ? std::move(*ready) : ReadPicture(element, source_));
    return;
  }
  Attributes attributes(element, source_);
  const std::optional<Kind> kind = KindOf(element.name);
  if (!kind) {
    // Layers and clip parts inside a fitting object never get here, as the loop over the children
    // skips them.
    const bool known = IsLayer(element.name) || IsClipPart(element.name) || element.name == "template";
    attributes.Fail(known ? "<" + element.name + "> does not belong here" : "unknown element <" + element.name + ">");
  }

  Blueprint object(*kind);
  object.gate = element.name == "gate";
  const std::string_view name = attributes.Text("name").value_or("");
  // The test sees the name as written, before renaming, and its outcome passes down to all
  // descendants.
  omitted = omitted || (!name.empty() && options_.omit && options_.omit(name));
  if (!name.empty() && !omitted) {
    object.name = Renamed(name);
    // Trees read for their pictures alone are not built, so they may share names with the live
    // scene. Within one reader a name must still be unique.
    const bool taken = purpose_ == Purpose::Objects && platform_.scene().Exists(object.name);
    if (!names_.insert(object.name).second || taken) {
      attributes.Fail("the name " + Quoted(object.name) + " is used twice");
    }
  }

  // Comes before ReadCommon, which turns input on by default for an object with handlers.
  ReadActions(attributes, omitted, object);
  ReadCommon(attributes, object);
  if (HasPicture(*kind)) ReadPictureOf(attributes, name, object);
  if (object.text) ReadText(attributes, *kind, *object.text);
  if (object.clip) {
    object.clip = std::make_shared<Clip>(ReadClip(*kind, attributes, source_));
    // Capped at the number of frames: with 10 frames, frame 25 becomes 10.
    object.frame = std::min(attributes.Count("frame").value_or(0), object.clip->frames);
  }
  if (object.clip || kind == Kind::Particles) object.playing = attributes.Flag("playing").value_or(false);
  if (kind == Kind::Particles) ReadEmitter(attributes, object.emitter);
  // Needs object.res, which ReadPictureOf has set.
  if (kind == Kind::Grid) ReadGrid(attributes, object);
  if (kind == Kind::Timer) object.time = attributes.Number("time").value_or(0);
  // Must follow all the readers above, as an attribute counts as known once one of them has asked
  // for it. So "time" on a sprite fails.
  attributes.RejectUnknown();

  if (*kind == Kind::Group) object.children.reserve(element.children.size());
  for (const XmlElement& child : element.children) {
    // ReadStandIn and ReadClip deal with these children; Read would reject them as misplaced.
    const bool already_read = (HasPicture(*kind) && IsLayer(child.name)) || (object.clip && IsClipPart(child.name));
    if (!already_read) Read(child, omitted, object.children);
  }
  if (!omitted) siblings.push_back(std::move(object));
}

void ObjectReader::ReadPictureOf(Attributes& attributes, std::string_view name, Blueprint& object) {
  object.res = attributes.Text("res").value_or("");
  std::optional<std::optional<Picture>> ready = ready_ ? ready_->TakeStandIn(attributes) : std::nullopt;
  std::optional<Picture> picture = ready ? std::move(*ready) : ReadStandIn(attributes, source_);
  if (!picture) return;
  if (picture->layers.empty() && !object.res.empty()) {
    // Another picture at a size of this object's choosing.
    picture->layers.push_back({.shape = Layer::Shape::Use, .size = picture->size, .text = std::move(object.res)});
    // Makes the moved-from string surely empty, so that the next test gives the resized picture a
    // path of its own instead of one that uses itself.
    object.res.clear();
  }
  if (object.res.empty()) {
    // In the module "levels/port/yard", an object named "door" gets "levels/port/door" and the
    // first unnamed one "levels/port/yard#1". The count follows the reading order, so skipping an
    // element would shift the later paths.
    object.res = name.empty() ? std::string(module_path_) + "#" + std::to_string(++unnamed_pictures_)
                              : std::string(module_path_.substr(0, module_path_.rfind('/') + 1)) + std::string(name);
  }
  picture->res = object.res;
  declare_({.picture = std::move(*picture)});
  object.picture = platform_.pictures().Find(object.res);
}

void ObjectReader::ReadGrid(Attributes& attributes, Blueprint& object) {
  const std::optional<Vec2> span = attributes.Size("span");
  if (!span) return;
  const Picture* picture = platform_.pictures().Find(object.res);
  if (!picture) attributes.Fail("'span' needs the picture " + Quoted(object.res) + " to be declared first");
  const auto stops = [](double length, double corner) {
    // A span of 100 with a corner of 20 gives -50, -30, 30, 50. A corner of 60 exceeds the half,
    // so the inner stops meet at 0 instead of crossing over.
    const double outer = length / 2, inner = std::max(outer - corner, 0.0);
    return std::array{-outer, -inner, inner, outer};
  };
  // Gives 16 points, row by row, four to a row.
  for (const double y : stops(span->y, picture->corner.y)) {
    for (const double x : stops(span->x, picture->corner.x)) object.grid_points.push_back({x, y});
  }
}

void ObjectReader::ReadActions(Attributes& attributes, bool omitted, Blueprint& object) {
  for (const auto& [attribute, trigger] : BINDINGS) {
    const std::vector<std::string_view> words = Words(attributes.Text(attribute).value_or(""));
    // The attribute has been asked for by now, so RejectUnknown accepts it even where its action
    // is skipped. A skipped action is not looked up, so an unknown one passes here.
    if (words.empty() || omitted || purpose_ == Purpose::PicturesAlone) continue;
    const auto action = actions_.find(words[0]);
    const ActionBinder& bind = action == actions_.end() ? options_.unknown_action : action->second;
    if (!bind) attributes.Fail("unknown action " + Quoted(words[0]));
    std::vector<std::string> arguments;
    // Every argument goes through the renaming, so options_.rename also sees words that name no
    // object.
    for (const std::string_view word : std::span(words).subspan(1)) arguments.push_back(Renamed(word));
    try {
      object.handlers.emplace_back(trigger, bind(arguments));
    } catch (const std::invalid_argument& error) {
      // A binder refuses its arguments by std::invalid_argument, which becomes a failure of this
      // element that names the action. Other exceptions pass through unchanged.
      attributes.Fail(std::string(words[0]) + ": " + error.what());
    }
  }
}

std::string ObjectReader::Renamed(std::string_view name) const {
  return options_.rename ? options_.rename(name) : std::string(name);
}

}  // namespace platform
