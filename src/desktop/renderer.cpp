#include "desktop/renderer.h"

#include <cmath>

#include "desktop/canvas_crew.h"
#include "desktop/fonts.h"
#include "desktop/heap.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "platform/scene_graph.h"

namespace desktop {
namespace {

using platform::Kind;
using platform::Node;
using platform::Picture;

// Bytes of pictures over which those undrawn the longest go, though never those of the frame on screen. Rooms left
// behind are quick to paint again on the canvas's threads, and on a large screen would keep scores of megabytes.
constexpr size_t IMAGE_BUDGET = 24 << 20;
constexpr double FAINTEST = 0.5 / 255;  // an alpha below this changes no pixel
// Only pictures up to this size are painted again, finer or coarser, when their object is scaled far from 1.
constexpr double LARGEST_REPAINTED = 400;
// A picture is painted with at most this many pixels, about a full-HD screen, and enlarged from there: finer costs a
// larger screen more time to paint and more memory to keep than it shows.
constexpr double MOST_PIXELS = 2.1e6;
constexpr int SWEEP_STEPS = 180;
constexpr double SAME_SCALE = 1e-9;   // scales closer than this, relatively, are one
constexpr double EDGE_SLACK = 1e-6;   // pixels by which a cover's edge may miss the clip's through rounding
constexpr double MUCH_PAINTED = 1e6;  // pixels in a frame, after which the allocator is asked to give memory back
// Pixels that a frame with time to spare paints ahead, in pictures taken in turn, or one picture larger than this:
// about a few milliseconds on the canvas's threads, so that the frame is still on time while the screen moves.
constexpr double PAINTED_AHEAD = 1e6;
// Frames after which what is painted ahead if there is room is looked for again though nothing says that it changed:
// about half a second.
constexpr uint64_t WALKED_AGAIN = 30;
// Pixels that a frame of a switch's fade in paints of the room that comes, in pictures no larger than this each, as
// the old room is still in sight: a larger one, such as a background, takes more than the frame has to spare, and is
// left to the frames under the black, where a late frame shows nothing.
constexpr double PAINTED_NEXT = 0.5e6;
// Seconds of the game after a black as large as the screen last hid it in which the room that it uncovered is still
// coming in, and what is painted ahead for later waits: a switch's black lifts in half a second.
constexpr double SETTLING = 0.6;
// How many pixels painted on the canvas's threads take as long as one made on the game's thread alone, a line of
// text or a picture that reads fonts: at 3840 x 2160 the main menu's title, about 0.4 million pixels, took 7 ms,
// and its three farthest parallax layers, 6.3 million, 25 ms.
constexpr double MADE_ALONE = 4;
// The most that a frame under a black as large as the screen paints of what the black hides, counted as above: at
// 3840 x 2160 about 18 ms on a quiet machine, where the main menu, the dearest first room of a level, wants about 16
// million.
constexpr double COVERED_SHARE = 4.5e6;

constexpr Color TEXT_SHADOW{0, 0, 0, 0.75};
constexpr double SHADOW_OFFSET = 0.06;  // of the font's size
constexpr double CARET_PERIOD = 1;      // seconds

Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Transform Shift(Vec2 offset) { return {.origin = offset}; }

bool IsUpright(const Transform& transform) {
  constexpr double STRAIGHT = 1e-6;
  return std::abs(transform.x_axis.y) < STRAIGHT && std::abs(transform.y_axis.x) < STRAIGHT;
}

// An image that is drawn within a pixel of its own size is laid on whole pixels, which is sharper and much faster.
Transform Snapped(const Transform& place, Vec2 size) {
  if (!IsUpright(place) || std::abs(place.x_axis.x - 1) * size.x > 0.51 ||
      std::abs(place.y_axis.y - 1) * size.y > 0.51) {
    return place;
  }
  const Vec2 corner = place.Apply(size * 0.5) - size * 0.5;
  return Shift({std::ceil(corner.x - 0.5), std::ceil(corner.y - 0.5)});
}

}  // namespace

Renderer::Renderer(platform::Platform& platform, Fonts& fonts, Canvas& canvas)
    : platform_(platform), fonts_(fonts), canvas_(canvas), painter_(platform, fonts), images_(canvas, IMAGE_BUDGET) {
  // Pictures, their files and their layers are painted on many threads and freed in bursts as screens change: left
  // to itself, the allocator would keep scores of megabytes of them free in those threads' pools.
  heap::MapBlocksApartFrom(heap::LARGE_BLOCK);
}

void Renderer::DrawFrame(const Viewport& viewport) {
  // The gamma goes into the images and their tints, so a frame pays nothing for it.
  if (viewport.scale != scale_ || platform_.display().gamma() != gamma_) images_.Clear();
  scale_ = viewport.scale;
  gamma_ = platform_.display().gamma();
  const auto released = platform_.scene().TakePictureRelease();
  for (const std::string& res : released.paths) images_.Release(res);

  painted_ = false;
  more_under_cover_ = false;
  // The pictures stand still while a frame is drawn.
  painter_.KeepLastUsed(true);
  CanvasCrew* crew = canvas_.crew();
  if (crew) PaintAhead(*crew, viewport);
  canvas_.Clear(viewport.canvas_size);
  DrawTree(*platform_.scene().root().node(), {viewport.to_pixels, {}, viewport.box});
  canvas_.Finish();
  PaintSoon(viewport);
  painter_.KeepLastUsed(false);
  if (crew) platform_.scene().ReportPaintingUnderCover(more_under_cover_);
  images_.EndFrame();
  previous_scales_.swap(drawn_scales_);
  drawn_scales_.clear();
  if (released.unused) images_.ReleaseUnused();
}

// A new screen wants many pictures at once, which would take several frames' time on one thread. The frame is walked
// once to find them, without drawing: those that may be painted apart are painted side by side, and every large one
// band by band; the rest, small ones that read files or fonts, and the texts, are painted as they are met on the way
// that draws. Only this thread touches the cache and the platform.
void Renderer::PaintAhead(CanvasCrew& crew, const Viewport& viewport) {
  wanted_.emplace();
  picture_reaches_.clear();
  covers_.clear();
  hidden_.clear();
  pictures_met_ = 0;
  DrawTree(*platform_.scene().root().node(), {viewport.to_pixels, {}, viewport.box});
  std::vector<Wanted> wanted = std::move(*wanted_);
  wanted_.reset();
  drawn_scales_.clear();
  pictures_met_ = 0;
  // Covers come in the order drawn, so each picture looks only at those after it.
  hidden_.assign(picture_reaches_.size(), false);
  for (const auto& [after, cover] : covers_) {
    for (size_t index = 0; index < after; ++index) {
      const PixelBox& reach = picture_reaches_[index];
      const PixelBox common = reach.Within(cover);
      if (common.width() == reach.width() && common.height() == reach.height()) hidden_[index] = true;
    }
  }
  // What the frame shows is painted now, and what it hides once it shows; but while the screen stands black under a
  // cover as large as it, what it hides is painted in part, in the order drawn, about half of the time that
  // everything that the frame wants would take, and never more than a frame's share: so the frames of a switch, each
  // shown while a black one is on screen, share the painting of the new room. A pixel made on this thread alone,
  // where the frame meets it, takes several times as long as one painted on the canvas's threads, so the pictures
  // painted where met and the lines of text count for more. The first frame of a new level paints none of it: until
  // it is done, the screen still shows the old level's last frame, whatever covered it, and has waited for the load.
  platform::SceneGraph& scene = platform_.scene();
  const bool same_level = std::exchange(scene_clears_, scene.clears()) == scene.clears();
  const bool black_before =
      std::exchange(screen_covered_, std::ranges::any_of(covers_,
                                                         [&](const auto& cover) {
                                                           return cover.second.Within(viewport.box) == viewport.box;
                                                         })) &&
      same_level;
  // A room's background covers the screen too, but hides nothing drawn before it.
  hiding_cover_ = screen_covered_ && std::ranges::find(hidden_, true) != hidden_.end();
  if (hiding_cover_) covered_clock_ = scene.clock();
  const std::vector<WantedText> texts = std::exchange(wanted_texts_, {});
  struct Part {
    size_t drawing;  // the first
    double cost;
    size_t picture;  // in `wanted`, or none for a text
  };
  constexpr size_t TEXT = SIZE_MAX;
  std::vector<Part> hidden_parts;
  std::vector<bool> taken(wanted.size(), true);
  double everything = 0, share = 0;
  for (size_t index = 0; index < wanted.size(); ++index) {
    const Wanted& one = wanted[index];
    const double cost = Painter::PixelsOf(*one.picture, one.scale) * (one.apart ? 1 : MADE_ALONE);
    everything += cost;
    if (IsHidden(one)) {
      hidden_parts.push_back({one.drawings.front(), cost, index});
      taken[index] = false;
    } else {
      share += cost;
    }
  }
  for (const WantedText& text : texts) {
    const double cost = text.pixels * MADE_ALONE;
    everything += cost;
    // Made where it first shows, whether or not the frame's share takes it.
    if (std::ranges::all_of(text.drawings, [this](size_t drawing) { return hidden_[drawing]; })) {
      hidden_parts.push_back({text.drawings.front(), cost, TEXT});
    } else {
      share += cost;
    }
  }
  std::ranges::sort(hidden_parts, {}, &Part::drawing);
  // The aim is the half, or a frame's share where the half is more: then the black stands on over frames that each
  // take a share, until the half is no more than one. In the order drawn, a hidden part is taken when it brings this
  // frame's share nearer to its aim than it was; a frame that has nothing else to paint takes the first however large.
  const double aim = !black_before ? 0 : everything > 2 * COVERED_SHARE ? COVERED_SHARE : everything / 2;
  painted_hidden_.assign(hidden_.size(), false);
  double left = 0;
  for (const Part& part : hidden_parts) {
    if (share + part.cost / 2 > aim && !(black_before && share == 0)) {
      left += part.cost;
      continue;
    }
    share += part.cost;
    if (part.picture == TEXT) {
      painted_hidden_[part.drawing] = true;
    } else {
      taken[part.picture] = true;
    }
  }
  std::vector<Wanted> now;
  for (size_t index = 0; index < wanted.size(); ++index) {
    if (!taken[index]) continue;
    Wanted& one = wanted[index];
    if (one.apart) {
      now.push_back(std::move(one));
    } else if (IsHidden(one)) {
      for (const size_t drawing : one.drawings) painted_hidden_[drawing] = true;
    }
  }
  wanted = std::move(now);
  // Under a black that stands, a switch lets it stand while more is left than the frame that ends it can take.
  more_under_cover_ = screen_covered_ && left > COVERED_SHARE;
  // Painting a screen leaves in the allocator's pools, on every thread that painted, memory that it has freed, which
  // stays in the process, and under which the next screen, or the sound, would set a new peak. It goes back in the
  // next frame that paints nothing, where the time is least missed.
  if (wanted.empty() && std::exchange(painted_much_, false)) heap::GiveBackFree();
  Paint(std::move(wanted), &crew);
}

void Renderer::Paint(std::vector<Wanted> wanted, CanvasCrew* crew) {
  if (wanted.empty()) return;
  painted_ = true;
  double painting = 0;
  for (const Wanted& one : wanted) painting += Painter::PixelsOf(*one.picture, one.scale);
  if (painting >= MUCH_PAINTED) painted_much_ = true;

  // Small pictures are painted side by side, and then each large one band by band, which keeps all threads busy when
  // a screen has few pictures of many pixels. Those that may not be painted apart are painted here.
  const auto large = std::ranges::stable_partition(
      wanted, [crew](const Wanted& one) { return crew && one.apart && !Painter::Banded(*one.picture, one.scale); });
  const size_t small = wanted.size() - large.size();
  std::vector<Bitmap> painted(wanted.size());
  std::vector<std::vector<std::string>> faults(small);
  if (small > 0) {
    crew->Share(static_cast<int>(small), [&](int index) {
      const Wanted& one = wanted[index];
      Painter painter = painter_.Apart();
      painted[index] = Rasterise(painter, *one.picture, one.scale, one.padded, one.steps);
      faults[index] = painter.TakeFaults();
    });
  }
  for (size_t index = 0; index < wanted.size(); ++index) {
    const Wanted& one = wanted[index];
    if (index < small) {
      for (std::string& fault : faults[index]) platform_.ReportFault(std::move(fault));
    } else {
      painted[index] = Rasterise(painter_, *one.picture, one.scale, one.padded, one.steps, one.apart ? crew : nullptr);
    }
    images_.Get(std::move(wanted[index].key), [&] { return std::move(painted[index]); });
  }
}

void Renderer::PaintSoon(const Viewport& viewport) {
  const platform::SceneGraph& scene = platform_.scene();
  std::vector<platform::Obj> objects;
  if (scene.painted_next().node()) objects.push_back(scene.painted_next());
  objects.insert(objects.end(), scene.painted_ahead().begin(), scene.painted_ahead().end());
  PaintSoonPart(objects, viewport);
  HoldIfRoom(viewport);
  // Kept painted; and under a black, the switch lets it stand while what the list names lacks something once this
  // frame has painted its part, but no longer.
  for (const platform::Obj& object : objects) {
    const Node* node = object.node();
    if (!node) continue;
    lacking_ = false;
    WantedOf(*node, viewport, false);
    if (lacking_ && object != scene.painted_next() && hiding_cover_) more_under_cover_ = true;
  }
}

// The second list is walked again when it changes, and otherwise once in a while, in case what it shows has changed
// or something that it held has gone; in the frames between, what the last walk found is held as it is, which costs
// far less than the walk. A walk paints one frame's share of what the list lacks, and the next share waits for the
// next walk: painted in every frame, what the budget has no lasting room for would be painted again and again while
// a room stands, at the cost of each of its frames.
void Renderer::HoldIfRoom(const Viewport& viewport) {
  const std::vector<platform::Obj>& list = platform_.scene().painted_ahead_if_room();
  ++frames_;
  for (const ImageCache::Key& key : held_if_room_) images_.KeepIfRoom(key);
  if (list == listed_if_room_ && frames_ < next_walk_if_room_) return;
  // What is held first, so that the room that its painting takes comes from others.
  listed_if_room_ = list;
  held_if_room_.clear();
  if_room_ = true;
  lacking_ = false;
  for (const platform::Obj& object : list) {
    if (const Node* node = object.node()) WantedOf(*node, viewport, false);
  }
  if_room_ = false;
  if (lacking_) PaintIfRoom(viewport);
  next_walk_if_room_ = frames_ + WALKED_AGAIN;
}

bool Renderer::PaintIfRoom(const Viewport& viewport) {
  const platform::SceneGraph& scene = platform_.scene();
  if (painted_) return true;
  const bool switching = scene.painted_next().node() || scene.clock() - covered_clock_ < SETTLING;
  if (switching && canvas_.Changed()) return true;
  // The objects in turn, and of each its pictures and then its lines, within a frame's share and the room that the
  // budget leaves; a picture larger than the share is painted alone.
  if_room_ = true;
  std::vector<Wanted> pictures;
  std::vector<AheadText> texts;
  double pixels = 0, bytes = 0;
  std::optional<double> room;
  const auto fits = [&](double more, double cost) {
    if (!room) room = static_cast<double>(images_.Room());
    if ((pixels > 0 && pixels + cost > PAINTED_AHEAD) || bytes + more * sizeof(Pixel) > *room) return false;
    pixels += cost;
    bytes += more * sizeof(Pixel);
    return true;
  };
  bool full = false;
  for (const platform::Obj& object : scene.painted_ahead_if_room()) {
    const Node* node = object.node();
    if (!node) continue;
    std::vector<Wanted> wanted = WantedOf(*node, viewport, true);
    std::vector<AheadText> lines = std::exchange(ahead_texts_, {});
    for (Wanted& one : wanted) {
      if (std::ranges::find(pictures, one.key, &Wanted::key) != pictures.end()) continue;
      const double more = Painter::PixelsOf(*one.picture, one.scale);
      if (!(full = !fits(more, more))) pictures.push_back(std::move(one));
      if (full) break;
    }
    for (AheadText& line : lines) {
      if (full) break;
      if (std::ranges::find(texts, line.key, &AheadText::key) != texts.end()) continue;
      if (!(full = !fits(line.pixels, line.pixels * MADE_ALONE))) texts.push_back(std::move(line));
    }
    if (full) break;
  }
  if_room_ = false;
  const bool any = !pictures.empty() || !texts.empty();
  for (const Wanted& one : pictures) held_if_room_.push_back(one.key);
  // Its large pictures are layered, and leave as much freed in the painters' pools as a new screen does.
  if (std::ranges::any_of(pictures, [](const Wanted& one) { return Painter::Banded(*one.picture, one.scale); }))
    painted_much_ = true;
  Paint(std::move(pictures), canvas_.crew());
  for (AheadText& text : texts) {
    const ImageCache::Key& key = text.key;
    const platform::Font in_pixels{key.scale, (key.variant & 1) != 0, (key.variant & 2) != 0};
    images_.Get(key, [&] { return fonts_.DrawText(key.name, in_pixels); });
    held_if_room_.push_back(std::move(text.key));
  }
  return any;
}

void Renderer::PaintSoonPart(const std::vector<platform::Obj>& objects, const Viewport& viewport) {
  const platform::SceneGraph& scene = platform_.scene();
  if (painted_) return;
  for (const platform::Obj& object : objects) {
    const Node* node = object.node();
    if (!node) continue;
    // From the fade in of a switch's black to its fade out, a frame made late shows it, and the frames are the
    // room's that comes: the others on the list wait for the room to settle, or for a frame unseen, under the black.
    const bool switching = scene.painted_next().node() || scene.clock() - covered_clock_ < SETTLING;
    if (object != scene.painted_next() && switching && canvas_.Changed()) return;
    std::vector<Wanted> wanted = WantedOf(*node, viewport, true);
    // A frame that shows what the one before showed, as the second of a standing black does, may be late unseen,
    // and takes the large pictures as well.
    const bool next_in_sight = object == scene.painted_next() && canvas_.Changed();
    if (next_in_sight)
      std::erase_if(wanted,
                    [](const Wanted& one) { return Painter::PixelsOf(*one.picture, one.scale) > PAINTED_NEXT; });
    if (wanted.empty()) continue;
    // Under a black as large as the screen that stands, while more of the room that comes is left than the frame of
    // the exchange takes, the black stands on, and each frame paints a part. The part is no larger than elsewhere: a
    // background full of things took 50 ms for two such pictures where the menu's mostly clear layers took 9.
    const bool under_black = object == scene.painted_next() && !next_in_sight && screen_covered_;
    const double share = next_in_sight ? PAINTED_NEXT : PAINTED_AHEAD;
    double pixels = 0;
    const auto over = std::ranges::find_if(wanted, [&pixels, share](const Wanted& one) {
      const bool first = pixels == 0;
      pixels += Painter::PixelsOf(*one.picture, one.scale);
      return !first && pixels > share;
    });
    if (under_black) {
      double left = 0;
      for (auto one = over; one != wanted.end(); ++one) left += Painter::PixelsOf(*one->picture, one->scale);
      more_under_cover_ = more_under_cover_ || left > COVERED_SHARE;
    }
    wanted.erase(over, wanted.end());
    Paint(std::move(wanted), canvas_.crew());
    return;
  }
}

std::vector<Renderer::Wanted> Renderer::WantedOf(const Node& node, const Viewport& viewport, bool collect) {
  // What the walk adds to the frame's own records is taken away again, as it is not in the frame.
  const size_t reaches = picture_reaches_.size();
  const size_t covers = covers_.size();
  const size_t scales = drawn_scales_.size();
  const size_t met = pictures_met_;
  std::vector<const Node*> above;
  for (const Node* parent = node.parent; parent; parent = parent->parent) above.push_back(parent);
  Transform to_pixels = viewport.to_pixels;
  for (auto parent = above.rbegin(); parent != above.rend(); ++parent)
    to_pixels = to_pixels * (*parent)->LocalTransform();

  wanted_.emplace();
  shown_anyway_ = &node;
  collecting_ = collect;
  DrawTree(node, {to_pixels, {}, viewport.box});
  shown_anyway_ = nullptr;
  collecting_ = true;
  std::vector<Wanted> wanted = std::move(*wanted_);
  wanted_.reset();
  picture_reaches_.resize(reaches);
  covers_.resize(covers);
  drawn_scales_.resize(scales);
  pictures_met_ = met;
  return wanted;
}

bool Renderer::IsHidden(const Wanted& one) const {
  return !one.elsewhere && std::ranges::all_of(one.drawings, [this](size_t drawing) { return hidden_[drawing]; });
}

void Renderer::DrawTree(const Node& node, Context context) {
  const bool shown_anyway = &node == shown_anyway_;
  context.tint = context.tint * node.color * Color{.a = shown_anyway ? 1 : std::clamp(node.alp, 0.0, 1.0)};
  // A hidden gate hides its marks only: what it holds besides, such as the picture of the thing it opens, still shows.
  const bool marks_hidden = !node.visible && !shown_anyway && node.gate;
  if ((!node.visible && !shown_anyway && !marks_hidden) || context.tint.a < FAINTEST || node.scale.x == 0 ||
      node.scale.y == 0) {
    return;
  }
  context.to_pixels = context.to_pixels * node.LocalTransform();
  context.blend = node.blend;
  if (node.crop) {
    context.clip = context.clip.Within(PixelBox::Of(BoundsOf(*node.crop, context.to_pixels)));
    if (node.crop->w <= 0 || node.crop->h <= 0 || context.clip.empty()) return;
  }

  const std::vector<Node*>& children = node.ChildrenInDrawOrder();
  auto child = children.begin();
  for (; child != children.end() && (*child)->pos_z < 0; ++child) {
    if (!marks_hidden || !(*child)->mark) DrawTree(**child, context);
  }
  if (!marks_hidden) DrawObject(node, context);
  for (; child != children.end(); ++child) {
    if (!marks_hidden || !(*child)->mark) DrawTree(**child, context);
  }
}

void Renderer::DrawObject(const Node& node, Context context) {
  context.to_pixels = context.to_pixels * Shift(node.drawoff);
  if (node.text) return DrawText(*node.text, context);
  if (node.clip && !node.clip->poses.empty()) return DrawPose(node, context);
  if (!node.picture) return;
  if (!node.grid_points.empty()) return DrawGrid(node, context);
  if (node.kind != Kind::Particles) return DrawPicture(*node.picture, context);

  for (const platform::Particle& particle : node.particles) {
    Context speck = context;
    speck.to_pixels = context.to_pixels * Transform::Of(particle.pos, 0, {particle.scale, particle.scale});
    speck.tint.a *= particle.alp;
    DrawPicture(*node.picture, speck);
  }
}

void Renderer::DrawPose(const Node& node, Context context) {
  const platform::Pose pose = node.clip->PoseAt(node.frame);
  const Picture* picture = pose.res.empty() ? node.picture : platform_.pictures().Find(pose.res);
  context.to_pixels = context.to_pixels * Transform::Of(pose.offset, pose.ang, pose.scale);
  context.tint.a *= pose.alp;
  if (picture) DrawPicture(*picture, context, pose.sweep);
}

void Renderer::DrawPicture(const Picture& picture, const Context& context, double sweep) {
  const Rect area = Rect::Around({}, picture.size);
  if (context.tint.a < FAINTEST || sweep <= 0) return;
  const Rect bounds = BoundsOf(area, context.to_pixels);
  if (PixelBox::Of(bounds).Within(context.clip).empty()) return;

  const bool padded = !IsUpright(context.to_pixels);
  const size_t met = pictures_met_++;
  if (wanted_) {
    // Smoothing reaches a pixel past the edges of a picture, and a cover is trusted only a pixel in from its own,
    // but for an edge that lies on or beyond the clip, which is exact: a black as large as the screen hides all of it.
    const PixelBox box = PixelBox::Of(bounds);
    const PixelBox& clip = context.clip;
    picture_reaches_.push_back(PixelBox{box.left - 2, box.top - 2, box.right + 2, box.bottom + 2}.Within(context.clip));
    const double scale = RasterScale(picture, context);
    const int steps = static_cast<int>(std::lround(std::min(sweep, 1.0) * SWEEP_STEPS));
    const Image* kept = images_.Kept({picture.res, ImageCache::Key::Kind::Picture, scale, steps * 2 + padded});
    const bool opaque = kept ? kept->Opaque() : painter_.PaintsOpaque(picture);
    if (opaque && !padded && context.tint.a >= 1 && context.blend == platform::Blend::Normal) {
      const PixelBox inner{bounds.x <= clip.left + EDGE_SLACK ? clip.left : box.left + 1,
                           bounds.y <= clip.top + EDGE_SLACK ? clip.top : box.top + 1,
                           bounds.x + bounds.w >= clip.right - EDGE_SLACK ? clip.right : box.right - 1,
                           bounds.y + bounds.h >= clip.bottom - EDGE_SLACK ? clip.bottom : box.bottom - 1};
      covers_.emplace_back(met, inner.Within(clip));
    }
    PictureImage(picture, scale, padded, sweep, met);
    return;
  }
  const double scale = RasterScale(picture, context);
  if (met < hidden_.size() && hidden_[met]) {
    if (painted_hidden_[met]) PictureImage(picture, scale, padded, sweep);
    // Kept as long as it would be if it were drawn, so that what has been painted of it while hidden is not let go
    // before it shows.
    const int steps = static_cast<int>(std::lround(std::min(sweep, 1.0) * SWEEP_STEPS));
    return images_.Keep({picture.res, ImageCache::Key::Kind::Picture, scale, steps * 2 + padded});
  }
  const Image* image = PictureImage(picture, scale, padded, sweep);
  if (!image) return;
  const Rect painted = padded ? Rect{1, 1, image->size().x - 2, image->size().y - 2} : image->rect();
  DrawImage(*image, image->rect(), context, Snapped(context.to_pixels * Stretch(painted, area), image->size()));
}

void Renderer::DrawGrid(const Node& node, const Context& context) {
  const Picture& picture = *node.picture;
  const Image* image = PictureImage(picture, scale_, false, 1);
  if (!image) return;
  const Vec2 corner = picture.corner == Vec2{} ? picture.size * (1.0 / 3) : picture.corner;
  const auto edges = SliceEdges(
      image->rect(), {corner.x * image->size().x / picture.size.x, corner.y * image->size().y / picture.size.y});
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Vec2* point = &node.grid_points[row * 4 + column];
      const Transform cell{point[1] - point[0], point[4] - point[0], point[0]};
      const Rect part = Slice(edges, column, row);
      DrawImage(*image, part, context, context.to_pixels * cell * Stretch(part, {0, 0, 1, 1}));
    }
  }
}

void Renderer::DrawText(const platform::TextState& text, const Context& context) {
  if (!text.layout) return;
  const platform::TextStyle& style = text.style;
  const auto draw = [&](const std::string& run, Vec2 top_left, Color color) {
    Context inked = context;
    if (style.shadow) {
      const double offset = std::max(1.0, style.font.size * SHADOW_OFFSET);
      inked.tint = context.tint * TEXT_SHADOW * Color{.a = color.a};
      DrawRun(run, style.font, top_left + Vec2{offset, offset}, inked);
    }
    inked.tint = context.tint * color;
    DrawRun(run, style.font, top_left, inked);
  };
  const auto& runs = text.layout->get().runs;
  for (const platform::TextRun& run : runs) draw(run.text, run.top_left, run.color.value_or(style.color));

  if (text.focused && std::fmod(platform_.now(), CARET_PERIOD) < CARET_PERIOD / 2) {
    // An empty field has no line yet; the caret stands where a first letter would.
    const std::string caret = "|";
    const Vec2 end = runs.empty() ? LayOutText(caret, style, fonts_).runs.front().top_left
                                  : runs.back().top_left + Vec2{fonts_.Width(runs.back().text, style.font), 0};
    draw(caret, end, style.color);
  }
}

void Renderer::DrawRun(const std::string& run, const platform::Font& font, Vec2 top_left, const Context& context) {
  // No letter is wider than two of the font's size, which is enough to pass over lines that have scrolled away.
  const Rect most{top_left.x, top_left.y, 2 * font.size * run.size(), 2 * font.size};
  const PixelBox reach = PixelBox::Of(BoundsOf(most, context.to_pixels)).Within(context.clip);
  if (reach.empty()) return;

  // A line counts among the frame's pictures in the order drawn, so that a cover may hide it too.
  const size_t met = pictures_met_++;
  const double scale = SteppedScale(context);
  const platform::Font in_pixels{font.size * scale, font.bold, font.serif};
  ImageCache::Key key{run, ImageCache::Key::Kind::Text, in_pixels.size, font.serif * 2 + font.bold};
  if (wanted_) {
    picture_reaches_.push_back(reach);
    if (shown_anyway_ && if_room_) return WantTextAhead(std::move(key), run, in_pixels);
    // A line and its shadow are one image, made once.
    if (shown_anyway_ || images_.Holds(key)) return;
    if (const auto found = std::ranges::find(wanted_texts_, key, &WantedText::key); found != wanted_texts_.end()) {
      found->drawings.push_back(met);
    } else {
      const double pixels = fonts_.Width(run, in_pixels) * fonts_.LineHeight(in_pixels);
      wanted_texts_.push_back({std::move(key), {met}, pixels});
    }
    return;
  }
  if (met < hidden_.size() && hidden_[met]) {
    if (!painted_hidden_[met]) return images_.Keep(key);
  }
  const Image* image = images_.Get(std::move(key), [&] { return fonts_.DrawText(run, in_pixels); });
  if (!image || (met < hidden_.size() && hidden_[met])) return;
  const Transform place = context.to_pixels * Transform::Of(top_left, 0, {1 / scale, 1 / scale});
  DrawImage(*image, image->rect(), context, Snapped(place, image->size()));
}

void Renderer::WantTextAhead(ImageCache::Key key, const std::string& run, const platform::Font& in_pixels) {
  if (images_.Holds(key)) return KeepAhead(key);
  lacking_ = true;
  if (!collecting_ || std::ranges::find(ahead_texts_, key, &AheadText::key) != ahead_texts_.end()) return;
  const double pixels = fonts_.Width(run, in_pixels) * fonts_.LineHeight(in_pixels);
  ahead_texts_.push_back({std::move(key), pixels});
}

void Renderer::KeepAhead(const ImageCache::Key& key) {
  if (if_room_) {
    images_.KeepIfRoom(key);
    held_if_room_.push_back(key);
  } else {
    images_.Keep(key);
  }
}

void Renderer::DrawImage(const Image& image, Rect source, const Context& context, Transform place) {
  if (wanted_ || !std::isnormal(place.determinant())) return;
  const auto corrected = [this](double value) { return std::pow(std::clamp(value, 0.0, 1.0), 1 / gamma_); };
  const Color& tint = context.tint;
  canvas_.Draw(
      image,
      {source, place, {corrected(tint.r), corrected(tint.g), corrected(tint.b), tint.a}, context.blend, context.clip});
}

const Image* Renderer::PictureImage(const Picture& picture, double scale, bool padded, double sweep,
                                    std::optional<size_t> drawing) {
  const int steps = static_cast<int>(std::lround(std::min(sweep, 1.0) * SWEEP_STEPS));
  ImageCache::Key key{picture.res, ImageCache::Key::Kind::Picture, scale, steps * 2 + padded};
  if (wanted_) {
    auto found = std::ranges::find(*wanted_, key, &Wanted::key);
    if (found == wanted_->end()) {
      if (images_.Holds(key)) {
        if (shown_anyway_) KeepAhead(key);
        return nullptr;
      }
      lacking_ = true;
      if (!collecting_) return nullptr;
      platform_.pictures().Ready(picture);
      // A large one is painted ahead on this thread, its bands of rows shared out.
      const bool ahead = painter_.PaintsApart(picture) || Painter::Banded(picture, scale);
      found = wanted_->insert(wanted_->end(), {std::move(key), &picture, scale, padded, steps, ahead});
    }
    if (drawing) {
      found->drawings.push_back(*drawing);
    } else {
      found->elsewhere = true;
    }
    return nullptr;
  }
  return images_.Get(std::move(key), [&] {
    painted_ = true;
    platform_.pictures().Ready(picture);
    return Rasterise(painter_, picture, scale, padded, steps);
  });
}

Bitmap Renderer::Rasterise(Painter& painter, const Picture& picture, double scale, bool padded, int steps,
                           CanvasCrew* crew) const {
  const bool whole = steps == SWEEP_STEPS;
  Bitmap bitmap = whole && !padded ? painter.PaintCompact(picture, scale, crew) : painter.Paint(picture, scale, crew);
  if (!whole) bitmap.KeepSector(static_cast<double>(steps) / SWEEP_STEPS);
  bitmap.ApplyGamma(gamma_);
  if (padded) return bitmap.Padded();
  return bitmap;
}

// A large picture is painted at the scale at which it is drawn, which spares a smooth enlargement of every pixel in
// every frame. While its object grows or shrinks it is drawn from the picture at the window's scale instead, so that
// it is painted once more at most, when the change ends.
double Renderer::RasterScale(const Picture& picture, const Context& context) {
  const Vec2 size = picture.size;
  if (std::max(size.x, size.y) <= LARGEST_REPAINTED) return SteppedScale(context);
  const double most = std::sqrt(MOST_PIXELS / (size.x * size.y));
  double drawn = std::min(scale_ * Zoom(context.to_pixels), most);
  const auto before = std::ranges::find(previous_scales_, &picture, &DrawnScale::first);
  // A picture that turns comes out a hair larger or smaller from frame to frame, through rounding, which is no
  // change of size: it keeps the scale that it had, and is not painted again for it.
  const bool kept = before != previous_scales_.end() && std::abs(before->second - drawn) <= SAME_SCALE * drawn;
  if (kept) drawn = before->second;
  drawn_scales_.emplace_back(&picture, drawn);
  const bool changing = before != previous_scales_.end() && !kept;
  return changing ? std::min(scale_, most) : drawn;
}

// One of a few scales, so that an object which grows or shrinks is not painted anew for every frame.
double Renderer::SteppedScale(const Context& context) const {
  const double zoom = Zoom(context.to_pixels);
  return scale_ * (zoom > 1.3 ? 2 : zoom > 0.55 ? 1 : zoom > 0.27 ? 0.5 : 0.25);
}

double Renderer::Zoom(const Transform& to_pixels) const {
  return std::max(Distance(to_pixels.x_axis, {}), Distance(to_pixels.y_axis, {})) / scale_;
}

}  // namespace desktop
