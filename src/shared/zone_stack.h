#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/string_map.h"
#include "shared/module.h"
#include "shared/zone_options.h"

// What a zone does as it starts to open, has opened, starts to close and has closed. Each may be empty.
struct ZoneHooks {
  Callback PreOpen;
  Callback Open;
  Callback PreClose;
  Callback Close;
};

namespace common {

// Opens and closes the zoom zones over the shown room. Locations go through Navigation.
// A zone is as large as its own picture; one that is a group, as its `hit` or else as its first child.
class ZoneStack : public CoreModule {
 public:
  using CoreModule::CoreModule;

  void Init();
  // The zone's hooks, to be filled in. The reference stays good for the level.
  ZoneHooks& Define(std::string_view zone) { return hooks_[std::string(zone)]; }

  // `options.from` has been filled in.
  void Open(const std::string& zone, const ZoneOptions& options);
  // A zone that is not open is left alone.
  void Close(const std::string& zone);

 private:
  enum class State { Opening, Open, Closing };

  struct Shown {
    std::string zone;
    Vec2 from;
    State state = State::Opening;
  };

  std::vector<Shown>::iterator Find(std::string_view zone);
  void BuildFrame(const std::string& zone, const ZoneOptions& options);
  void EndOpening(const std::string& zone);
  void EndClosing(const std::string& zone);
  void Restack();
  void AfterAnimation(const std::string& zone, Callback on_end);
  void RunHook(const std::string& zone, Callback ZoneHooks::*hook);

  std::vector<Shown> stack_;  // bottom first
  platform::StringMap<ZoneHooks> hooks_;
};

}  // namespace common
