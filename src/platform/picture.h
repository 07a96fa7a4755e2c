#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/string_map.h"

namespace platform {

// One stroke of a stand-in, in coordinates centred on the picture. docs/scene-files.md describes each shape.
struct Layer {
  enum class Shape { Box, Ellipse, Polygon, Line, Icon, Label, Use };
  enum class Gradient { Down, Across, Radial };

  Shape shape = Shape::Box;
  Vec2 at;
  Vec2 size;
  double ang = 0;
  double alp = 1;
  bool flip = false;
  std::vector<Color> fill;  // evenly spaced gradient stops; none leaves the inside empty
  Gradient gradient = Gradient::Down;
  Color stroke{0, 0, 0, 0};
  double width = 2;  // of the stroke
  double round = 0;
  double blur = 0;
  double grain = 0;
  double shade = 0;  // an icon's or a used picture's: how much darker its foot is than its top, as if lit from above
  std::vector<Vec2> points;
  std::string text;  // an icon's pictogram, a label's text or text id, or the resource that Use draws
  bool text_is_id = false;
  double font_size = 20;
  bool bold = false;
};

// What is drawn for a resource path that has no picture file. A file that is there is drawn at the same size.
struct Picture {
  std::string res;
  Vec2 size;
  Vec2 corner;  // the part of each corner that a grid does not stretch
  std::vector<Layer> layers;
};

// The stand-ins declared so far, by resource path. Entries keep their address for the whole run.
// A picture may be promised: it stands declared as it is given until it is about to be painted, when its own layers
// are worked out, which may read files, and put in its place.
class PictureCatalog {
 public:
  const Picture* Find(std::string_view res) const {
    const auto found = pictures_.find(res);
    return found == pictures_.end() ? nullptr : &found->second;
  }

  // A scene file that is loaded again declares its pictures again; the first declaration stays.
  // NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved into the catalogue, which clang-tidy misses
  const Picture& Declare(Picture picture) {
    std::string res = picture.res;
    return pictures_.try_emplace(std::move(res), std::move(picture)).first->second;
  }

  // Puts the picture in the place of the one declared at its path, so that whoever holds that one sees the new one.
  // NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved into the catalogue, which clang-tidy misses
  void Replace(Picture picture) {
    if (const auto found = pictures_.find(picture.res); found != pictures_.end()) found->second = std::move(picture);
  }

  // Declares the picture as it is given, and leaves `make` to give its layers when Ready first meets it. What `make`
  // gives replaces it, so whoever holds it then sees the new one. A path that is declared already keeps its picture.
  void Promise(const Picture& picture, const std::function<Picture(const Picture& given)>& make);

  // Makes the promised ones among the picture and those that it draws in turn. The renderer calls it on the game's
  // thread before it paints a picture or hands it to the canvas's threads, which so never meet a promise.
  void Ready(const Picture& picture);

  const StringMap<Picture>& all() const { return pictures_; }

 private:
  StringMap<Picture> pictures_;
  StringMap<std::function<Picture(const Picture&)>> promises_;
};

}  // namespace platform
