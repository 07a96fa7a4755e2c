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
// A picture may be promised: it stands declared as it is given, and its own layers are worked out, and put in its
// place, when it is first looked for. So a look-up may read files, and the first look at a promised picture and every
// picture that it uses belongs on the game's thread; the canvas's threads look only at pictures that it has already
// seen.
class PictureCatalog {
 public:
  const Picture* Find(std::string_view res) {
    const auto found = pictures_.find(res);
    if (found == pictures_.end()) return nullptr;
    if (!promises_.empty()) Keep(found->first, found->second);
    return &found->second;
  }

  // A scene file that is loaded again declares its pictures again; the first declaration stays.
  // NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved into the catalogue, which clang-tidy misses
  const Picture& Declare(Picture picture) {
    std::string res = picture.res;
    return pictures_.try_emplace(std::move(res), std::move(picture)).first->second;
  }

  // Declares the picture as it stands and leaves `make` to give its layers at the first look: what `make` gives
  // replaces it, so a caller that already holds it sees the new one.
  void Promise(Picture picture, std::function<Picture(const Picture& given)> make) {
    const std::string& res = Declare(std::move(picture)).res;
    promises_.try_emplace(res, std::move(make));
  }

  const StringMap<Picture>& all() const { return pictures_; }

 private:
  void Keep(const std::string& res, Picture& picture) {
    const auto promise = promises_.find(res);
    if (promise == promises_.end()) return;
    // Taken out first, so that a picture that comes round to itself while it is made finds what was given.
    const std::function<Picture(const Picture&)> make = std::move(promise->second);
    promises_.erase(promise);
    Picture made = make(picture);
    made.res = res;
    picture = std::move(made);
  }

  StringMap<Picture> pictures_;
  StringMap<std::function<Picture(const Picture&)>> promises_;
};

}  // namespace platform
