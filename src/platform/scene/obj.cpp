// The tree, properties and handlers of an object. Texts, geometry and each kind of motion have files of their own.
#include "platform/obj.h"

#include <algorithm>

#include "platform/platform.h"
#include "platform/scene/scene_core.h"

namespace platform {
namespace {

// Stands in for an object that is not there, so readers get defaults and see it as hidden,
// inactive and deaf to input.
const Properties MISSING_OBJECT{.visible = false, .active = false, .input = false};
const std::string NO_NAME;

// Takes no children and no running motions; it notes only whether a clip was looping or particles
// were being emitted. An object without a name stays without one, whatever the suffix.
Blueprint CopyOf(const Node& source, std::string_view suffix) {
  Blueprint copy(source.kind);
  static_cast<Properties&>(copy) = source;  // NOLINT(cppcoreguidelines-slicing): the properties alone
  if (!source.name.empty()) copy.name = source.name + std::string(suffix);
  copy.handlers = source.handlers;
  copy.playing = IsClipLooping(source) || IsEmitting(source);
  return copy;
}

Blueprint DeepCopyOf(const Node& source, std::string_view suffix) {
  Blueprint copy = CopyOf(source, suffix);
  // The suffix goes to every named descendant too, so "door" with a child "knob" and the suffix
  // "2" gives "door2" and "knob2".
  for (const Node* child : source.children) copy.children.push_back(DeepCopyOf(*child, suffix));
  return copy;
}

}  // namespace

Node* Obj::node() const { return slot_ ? slot_->node : nullptr; }

// Marking the slot as known makes the fault appear once per slot, however often the handle is
// used. An empty handle gives null without a report, and so does an object that has existed but is
// gone.
Node* Obj::Resolve() const {
  if (slot_ && !slot_->known) {
    slot_->known = true;
    slot_->scene->platform().ReportFault("object '" + slot_->name + "' has never existed");
  }
  return node();
}

// Must look at the slot before Resolve does, since that marks it as known. A name that has never
// existed thus gets only the fault from Resolve, and a missing object is reported here only if a
// callback waits for it.
Node* Obj::ResolveAwaited(const Callback& on_end) const {
  if (on_end && slot_ && slot_->known && !slot_->node) {
    slot_->scene->platform().ReportFault("object '" + slot_->name + "' is missing, so its animation never ends");
  }
  return Resolve();
}

// The reference points into the node itself, so it must not be kept beyond the node's life.
const Properties& Obj::Read() const {
  const Node* node = Resolve();
  return node ? *node : MISSING_OBJECT;
}

bool Obj::Exists() const { return node() != nullptr; }
const std::string& Obj::name() const { return slot_ ? slot_->name : NO_NAME; }
Kind Obj::kind() const { return Resolve() ? node()->kind : Kind::Group; }

Obj Obj::parent() const { return HandleOf(Resolve() ? node()->parent : nullptr); }

std::vector<Obj> Obj::children() const {
  std::vector<Obj> handles;
  if (const Node* node = Resolve()) {
    for (const Node* child : node->children) handles.push_back(HandleOf(child));
  }
  return handles;
}

const Obj& Obj::AttachTo(const Obj& parent) const {
  Node* node = Resolve();
  Node* parent_node = parent.Resolve();
  // Both handles are resolved beforehand, so each can report its own fault. Without a parent the
  // object stays where it is; only Detach passes null on.
  if (node && parent_node) SceneOf(*node).Attach(*node, parent_node);
  return *this;
}

const Obj& Obj::Detach() const {
  if (Node* node = Resolve()) SceneOf(*node).Attach(*node, nullptr);
  return *this;
}

void Obj::Delete() const {
  if (Node* node = Resolve()) SceneOf(*node).Delete(*node);
}

Obj Obj::Clone(std::string_view suffix, const Obj& parent) const {
  const Node* node = Resolve();
  // The whole blueprint is finished before Build adds anything to the scene. An empty parent
  // handle leaves the clone where Build has put it.
  return node ? SceneOf(*node).Build(DeepCopyOf(*node, suffix)).AttachTo(parent) : Obj();
}

Obj Obj::CloneWithoutChildren(std::string_view suffix, const Obj& parent) const {
  const Node* node = Resolve();
  return node ? SceneOf(*node).Build(CopyOf(*node, suffix)).AttachTo(parent) : Obj();
}

const Obj& Obj::CopyPropertiesFrom(const Obj& source) const {
  Node* node = Resolve();
  const Node* source_node = source.Resolve();
  if (!node || !source_node) return *this;

  // Works on a full copy, so the target's own text, focus and clip can be put back into it before
  // anything is overwritten.
  Properties copy = *source_node;  // NOLINT(cppcoreguidelines-slicing): the properties alone
  // Whatever the source is, a text stays a text, a picture a picture, and a clip that may be playing keeps a length.
  if (!copy.text || !node->text) copy.text = node->text;
  // A text left in the copy at this point means that the node has one too, so the access is valid.
  if (copy.text) copy.text->focused = node->text->focused;
  if (!copy.clip) copy.clip = node->clip;
  // Goes through Set while the node still holds its old depth, because Set compares the two to
  // decide whether the parent's draw order must be rebuilt. The assignment below would skip that.
  node->Set(Prop::PosZ, copy.pos_z);
  // The assignment also bypasses the placement count, so a drop handler that copies properties
  // would otherwise seem not to have placed the object.
  ++node->placements;
  // Motions remember whether they may run; without a new count they would go by the old answer
  // after the active flag changes.
  copy.active ? SceneOf(*node).motions().NoteActivation() : SceneOf(*node).motions().NoteDeactivation();
  static_cast<Properties&>(*node) = std::move(copy);
  SceneOf(*node).FindPicture(*node);
  return *this;
}

// A missing object answers with the values of a fresh node.
double Obj::Get(Prop prop) const { return Resolve() ? node()->Get(prop) : Node().Get(prop); }

const Obj& Obj::Set(Prop prop, double value) const {
  if (Node* node = Resolve()) node->Set(prop, value);
  return *this;
}

template <class T>
const Obj& Obj::Write(T Properties::*field, T value) const {
  // Writes the field with none of the side effects of Node::Set. Position, depth and frame
  // therefore go through Set instead, and SetActive tells the motions itself.
  if (Node* node = Resolve()) node->*field = std::move(value);
  return *this;
}

Vec2 Obj::pos() const { return Read().pos; }
double Obj::pos_z() const { return Read().pos_z; }
double Obj::ang() const { return Read().ang; }
Vec2 Obj::scale() const { return Read().scale; }
double Obj::alp() const { return Read().alp; }
Color Obj::color() const { return Read().color; }
Vec2 Obj::drawoff() const { return Read().drawoff; }
// Each axis is a write of its own, so one call raises the placement count by two.
const Obj& Obj::SetPos(Vec2 pos) const { return SetPosX(pos.x).SetPosY(pos.y); }
const Obj& Obj::SetPosX(double x) const { return Set(Prop::PosX, x); }
const Obj& Obj::SetPosY(double y) const { return Set(Prop::PosY, y); }
const Obj& Obj::SetPosZ(double z) const { return Set(Prop::PosZ, z); }
const Obj& Obj::SetAng(double ang) const { return Set(Prop::Ang, ang); }
const Obj& Obj::SetScale(double scale) const { return SetScale(Vec2{scale, scale}); }
const Obj& Obj::SetScale(Vec2 scale) const { return Write(&Properties::scale, scale); }
const Obj& Obj::SetAlp(double alp) const { return Set(Prop::Alp, alp); }
const Obj& Obj::SetColor(Color color) const { return Write(&Properties::color, color); }
const Obj& Obj::SetDrawOff(Vec2 offset) const { return Write(&Properties::drawoff, offset); }
const Obj& Obj::SetBlend(Blend blend) const { return Write(&Properties::blend, blend); }

bool Obj::visible() const { return Read().visible; }
bool Obj::active() const { return Read().active; }
bool Obj::input() const { return Read().input; }
const Obj& Obj::SetVisible(bool on) const { return Write(&Properties::visible, on); }
const Obj& Obj::SetActive(bool on) const {
  if (Node* node = Resolve()) {
    Motions& motions = SceneOf(*node).motions();
    // An activation makes motions that were held still look up the tree again, a deactivation
    // those that were found live. Setting the same value again costs no more than such a look.
    on ? motions.NoteActivation() : motions.NoteDeactivation();
  }
  return Write(&Properties::active, on);
}
const Obj& Obj::SetInput(bool on) const { return Write(&Properties::input, on); }
// Shown leaves input alone and enabled leaves visibility alone; SetLive switches all three flags.
const Obj& Obj::SetShown(bool on) const { return SetVisible(on).SetActive(on); }
const Obj& Obj::SetEnabled(bool on) const { return SetInput(on).SetActive(on); }
const Obj& Obj::SetLive(bool on) const { return SetShown(on).SetInput(on); }

const std::string& Obj::res() const { return Read().res; }
std::optional<Rect> Obj::crop() const { return Read().crop; }
std::optional<Rect> Obj::input_rect() const { return Read().input_rect; }
const Obj& Obj::SetCrop(std::optional<Rect> crop) const { return Write(&Properties::crop, crop); }
const Obj& Obj::SetInputRect(std::optional<Rect> rect) const { return Write(&Properties::input_rect, rect); }

const Obj& Obj::SetGridPoints(const std::array<Vec2, 16>& points) const {
  return Write(&Properties::grid_points, std::vector(points.begin(), points.end()));
}

Vec2 Obj::size() const {
  const Node* node = Resolve();
  if (!node) return {};
  // The plain picture's size wins even when a clip would move or scale it. Other objects use the
  // box of their text or grid, then the input rectangle, then zero. The object's own scale never
  // counts.
  if (node->picture && node->grid_points.empty()) return node->picture->size;
  const Rect bounds = node->PictureBounds().value_or(node->input_rect.value_or(Rect{}));
  return {bounds.w, bounds.h};
}

const Obj& Obj::SetRes(std::string_view res) const {
  if (Node* node = Resolve()) {
    node->res = res;
    SceneOf(*node).FindPicture(*node);
  }
  return *this;
}

Handler Obj::handler(Trigger trigger) const {
  const Node* node = Resolve();
  if (!node) return {};
  const auto found = std::ranges::find(node->handlers, trigger, &Handlers::value_type::first);
  return found == node->handlers.end() ? Handler() : found->second;
}

const Obj& Obj::On(Trigger trigger, Handler handler) const {
  if (Node* node = Resolve()) {
    // Removing the old entry first keeps at most one handler per trigger, and passing an empty
    // handler simply clears it. OnHover therefore clears whichever of its two handlers is left
    // empty.
    std::erase_if(node->handlers, [trigger](const auto& entry) { return entry.first == trigger; });
    if (handler) node->handlers.emplace_back(trigger, std::move(handler));
  }
  return *this;
}

const Obj& Obj::OnPress(Handler handler) const { return On(Trigger::Press, std::move(handler)); }

const Obj& Obj::OnHover(Handler enter, Handler leave) const {
  return On(Trigger::Enter, std::move(enter)).On(Trigger::Leave, std::move(leave));
}

bool Obj::drag() const { return Read().drag; }
const Obj& Obj::SetDrag(bool on) const { return Write(&Properties::drag, on); }
const Obj& Obj::SetRealDrag(bool on) const { return Write(&Properties::realdrag, on); }
const Obj& Obj::SetZoomable(bool on) const { return Write(&Properties::zoomable, on); }

}  // namespace platform
