#include "platform/scene_file/picture_reader.h"

#include <algorithm>

#include "platform/load_error.h"
#include "platform/scene_file/words.h"

namespace platform {
namespace {

using Shape = Layer::Shape;

// In the order of Layer::Shape.
constexpr std::array<std::string_view, 7> LAYER_NAMES = {"box", "ellipse", "poly", "line", "icon", "label", "use"};
// Inclusive, for either side. The error text in ReadStandIn spells the number out, so the two must
// change together.
constexpr double MAX_PICTURE_SIDE = 8192;

// A missing attribute keeps the layer's default, except `grain`, which is set to 0.
void ReadPaint(Attributes& attributes, Layer& layer) {
  layer.gradient =
      attributes.Choice<Layer::Gradient>("gradient", {"down", "across", "radial"}).value_or(layer.gradient);
  layer.stroke = attributes.OneColor("stroke").value_or(layer.stroke);
  layer.width = attributes.Number("width").value_or(layer.width);
  layer.grain = attributes.Number("grain").value_or(0);
}

// `text` wins over `raw`. The argument of value_or is evaluated either way, so `raw` is asked for
// even when `text` is there and its value is then dropped.
void ReadLabel(Attributes& attributes, Layer& layer) {
  const auto id = attributes.Text("text");
  layer.text = id.value_or(attributes.Text("raw").value_or(""));
  layer.text_is_id = id.has_value();
  layer.font_size = attributes.Positive("font").value_or(layer.font_size);
  layer.bold = attributes.Flag("bold").value_or(false);
}

// An icon or a used picture may be lit from above: its foot is darker than its top by this much.
void ReadShade(Attributes& attributes, Layer& layer) {
  layer.shade = attributes.Number("shade").value_or(0);
  if (layer.shade < 0 || layer.shade > 1) attributes.Fail("'shade' runs from 0 to 1");
}

Layer ReadLayer(const XmlElement& element, Vec2 picture_size, const Source& source) {
  Attributes attributes(element, source);
  Layer layer;
  // The position in the list is the enum value: "line" is at 3 and gives Shape::Line. A name that
  // is not listed would give 7, which is no shape, so callers test IsLayer first.
  layer.shape = static_cast<Shape>(std::ranges::find(LAYER_NAMES, element.name) - LAYER_NAMES.begin());
  layer.at = attributes.Point("at").value_or(Vec2{});
  layer.ang = attributes.Angle("ang").value_or(0);
  layer.alp = attributes.Number("alp").value_or(1);
  layer.flip = attributes.Flag("flip").value_or(false);
  layer.blur = attributes.Number("blur").value_or(0);
  layer.fill = attributes.Colors("fill");

  switch (layer.shape) {
    case Shape::Box:
      layer.round = attributes.Number("round").value_or(0);
      // A box takes all that an ellipse does, and `round` besides.
      [[fallthrough]];
    case Shape::Ellipse:
      layer.size = attributes.Size("size").value_or(picture_size);
      ReadPaint(attributes, layer);
      break;
    case Shape::Polygon:
    case Shape::Line:
      layer.points = attributes.Points("points");
      if (layer.points.size() < 2) attributes.Fail("<" + element.name + "> needs two or more 'points'");
      ReadPaint(attributes, layer);
      break;
    case Shape::Icon:
      layer.size = attributes.Size("size").value_or(picture_size);
      layer.text = attributes.Required(attributes.Text("glyph"), "glyph");
      ReadShade(attributes, layer);
      break;
    case Shape::Label:
      layer.size = attributes.Size("size").value_or(picture_size);
      ReadLabel(attributes, layer);
      break;
    case Shape::Use:
      layer.size = attributes.Size("size").value_or(Vec2{});  // none: the other picture's own
      layer.text = attributes.Required(attributes.Text("res"), "res");
      ReadShade(attributes, layer);
      break;
  }
  // Each case asks only for what its shape uses, so this has to follow the switch: `round` on an
  // ellipse is still unasked here.
  attributes.RejectUnknown();
  attributes.RejectChildren();
  return layer;
}

}  // namespace

bool IsLayer(std::string_view element_name) {
  return std::ranges::find(LAYER_NAMES, element_name) != LAYER_NAMES.end();
}

// The layers stand in a fixed order: the `fill` box, the child layers as written, then the `icon`.
// Other children are skipped without a fault, as an object's element may hold more than layers.
std::optional<Picture> ReadStandIn(Attributes& attributes, const Source& source) {
  const std::optional<Vec2> size = attributes.Size("size");
  Picture picture{.size = size.value_or(Vec2{}), .corner = attributes.Size("corner").value_or(Vec2{})};
  picture.layers.reserve(attributes.element().children.size());
  if (std::vector<Color> fill = attributes.Colors("fill"); !fill.empty()) {
    picture.layers.push_back({.shape = Shape::Box, .size = picture.size, .fill = std::move(fill)});
  }
  for (const XmlElement& child : attributes.element().children) {
    if (IsLayer(child.name)) picture.layers.push_back(ReadLayer(child, picture.size, source));
  }
  if (const auto glyph = attributes.Text("icon")) {
    picture.layers.push_back({.shape = Shape::Icon, .size = picture.size, .text = std::string(*glyph)});
  }

  // Nothing at all was given, and a `corner` of zeros counts as not given. With any layer or
  // corner but no size, the next line reports the missing size instead.
  if (!size && picture.layers.empty() && picture.corner == Vec2{}) return std::nullopt;
  attributes.Required(size, "size");
  if (std::min(size->x, size->y) <= 0 || std::max(size->x, size->y) > MAX_PICTURE_SIDE) {
    attributes.Fail("a picture's 'size' must be above 0 and at most 8192");
  }
  return picture;
}

PictureDeclaration ReadPicture(const XmlElement& element, const Source& source) {
  // Checked here because ReadStandIn would pass over such a child silently.
  for (const XmlElement& child : element.children) {
    if (!IsLayer(child.name)) throw LoadError(source.file, child.line, "<picture> cannot hold <" + child.name + ">");
  }
  Attributes attributes(element, source);
  PictureDeclaration declaration{attributes.Required(ReadStandIn(attributes, source), "size")};
  Picture& picture = declaration.picture;
  picture.res = attributes.Required(attributes.Text("res"), "res");
  // The first word is the file to draw from and the rest are read as well: "a b c" gives a, then b
  // and c. Without `borrow`, the attributes of this block are never asked for, so RejectUnknown
  // sees them as unknown.
  if (const std::vector<std::string_view> files = Words(attributes.Text("borrow").value_or("")); !files.empty()) {
    const Rect view = attributes.Area("view").value_or(Rect::Around({}, picture.size));
    if (view.w <= 0 || view.h <= 0) attributes.Fail("a 'view' must be wider and higher than 0");
    declaration.borrowing = {.module_path = std::string(files.front()),
                             .also_read = {files.begin() + 1, files.end()},
                             .tree = std::string(attributes.Text("tree").value_or("")),
                             .view = view};
    // Copies the words into strings, since Words returns views into the text that it is given.
    const auto words = [&](std::string_view name) {
      const std::vector<std::string_view> found = Words(attributes.Text(name).value_or(""));
      return std::vector<std::string>(found.begin(), found.end());
    };
    declaration.borrowing->left_out = {.names = words("leave_out"), .pictures = words("leave_out_pictures")};
  }
  attributes.RejectUnknown();
  return declaration;
}

}  // namespace platform
