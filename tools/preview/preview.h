#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/obj.h"
#include "platform/picture.h"
#include "platform/platform.h"

namespace preview {

struct Request {
  std::string module_path;
  std::vector<std::string> trees;  // none shows the file's first
  std::vector<std::string> show;
  std::vector<std::string> hide;
  std::optional<std::string> pictures;  // a sheet of the pictures whose paths contain this, in place of trees
  bool centre = false;
  bool all = false;
  bool areas = false;
};

// Puts trees of a scene file on screen, with none of the game's logic. Presses, drops and entered texts are printed.
class Preview : public platform::Game {
 public:
  Preview(platform::Platform& platform, Request request) : platform_(platform), request_(std::move(request)) {}

  void Start(const platform::LevelRequest& request) override;
  void EndLevel() override {}

 private:
  platform::Obj Load(const std::string& module_path);
  void LoadLevelFiles();
  platform::Obj Find(const std::string& name) const;
  void Prepare(const platform::Obj& object);
  void OutlineAreas(const platform::Obj& object);
  void LayOutPictures();
  platform::Obj AddToOverlay(platform::Kind kind);
  void AddBox(platform::Rect area, platform::Layer look);
  void AddCaption(const std::string& text, platform::Vec2 at);

  platform::Platform& platform_;
  Request request_;
  int added_ = 0;
};

}  // namespace preview
