#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/obj.h"

namespace platform {

class Platform;
class SceneCore;

// The tree of uniquely named objects of the running level, with everything that moves in it.
class SceneGraph {
 public:
  explicit SceneGraph(Platform& platform);
  ~SceneGraph();

  // An empty name gives the handle that stands for nothing.
  Obj operator[](std::string_view name);
  bool Exists(std::string_view name) const;

  // A new object with the defaults of its kind; detached without a parent. An object of that name is replaced.
  Obj Create(Kind kind, std::string_view name, const Obj& parent = {});

  // Only what hangs under root() is drawn and hit: the level layer, and above it the interface root, which holds the
  // interface layer. A hub is simply a detached group.
  Obj root() const;
  Obj level_layer() const;
  Obj interface_root() const;
  Obj interface_layer() const;

  // Calls back once. The timer waits while its owner is inactive and dies with it; without one it always runs.
  void Delay(double seconds, Callback on_end, const Obj& owner = {});

  // Asks the back end to drop the pictures of a subtree, and those that nothing uses; they come back when drawn.
  void ReleasePictures(const Obj& subtree);
  void ReleaseUnusedPictures();
  // The same for one picture, wherever it shows.
  void ReleasePicture(std::string_view res);

  // For the back end: the resource paths released since it last asked, and whether unused ones should go too.
  struct PictureRelease {
    std::vector<std::string> paths;
    bool unused = false;
  };
  PictureRelease TakePictureRelease();

  // Objects that are hidden but will soon show, such as the rooms of a map that is closed. In frames that have time
  // to spare, the back end paints ahead, an object at a time, what each would draw where it stands if it and all
  // above it were shown (but for what is hidden under it), and keeps that painted while it stays on this list. This
  // includes reading the files that its pictures borrow from. While a switch brings a room in, and until the room
  // that a screen-wide black uncovered has settled, only frames that show what the one before showed paint it. The
  // list replaces the one before.
  void PaintAhead(std::vector<Obj> objects) { painted_ahead_ = std::move(objects); }
  const std::vector<Obj>& painted_ahead() const { return painted_ahead_; }
  // Objects that may soon show too, but whose pictures are too large to hold for it all the time, such as the map's
  // own frame and drawings: painted ahead as those of the list are, after them, but only into the room that the back
  // end's budget of pictures leaves beside what its latest frames drew, and held as pictures drawn a frame ago, so
  // that over the budget they go before those of the latest frame and are not painted again until there is room. Its
  // lines of text are made ahead too, which the list leaves to the frame that shows them. Replaces the one before.
  void PaintAheadIfRoom(std::vector<Obj> objects) { painted_ahead_if_room_ = std::move(objects); }
  const std::vector<Obj>& painted_ahead_if_room() const { return painted_ahead_if_room_; }
  // The object that shows next, such as the room that a switch brings in while the old one is still on screen:
  // painted ahead as those of the list are, before them, and kept painted while it is named. Apart from the list, which
  // others keep; an empty handle names none.
  void PaintNext(Obj object) { painted_next_ = std::move(object); }
  const Obj& painted_next() const { return painted_next_; }

  // For the back end, after each frame: whether what a cover as large as the screen hides still wants more painting
  // than a frame takes of it.
  void ReportPaintingUnderCover(bool more) { painting_under_cover_ = more; }
  // Whether a frame drawn since the last call said so; the call forgets it. Without frames drawn, never.
  bool TakePaintingUnderCover() { return std::exchange(painting_under_cover_, false); }
  // How many times the scene has been cleared: each new level is a new count.
  int clears() const { return clears_; }

  // True while something is running that will call the game back within that many seconds.
  bool CallsBackWithin(double seconds) const;

  void Advance(double seconds);
  // The seconds that the scene has been advanced by since it was made, across levels.
  double clock() const { return clock_; }
  // Deletes every object and starts again with empty layers. Nothing calls back.
  void Clear();

  // For the rest of the platform.
  SceneCore& core() { return *core_; }

 private:
  std::unique_ptr<SceneCore> core_;
  PictureRelease release_;
  std::vector<Obj> painted_ahead_;
  std::vector<Obj> painted_ahead_if_room_;
  Obj painted_next_;
  bool painting_under_cover_ = false;
  int clears_ = 0;
  double clock_ = 0;
};

}  // namespace platform
