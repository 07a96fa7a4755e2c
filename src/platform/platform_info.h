#pragma once

#include <array>
#include <string>

namespace platform {

enum class Device { Pc, Mac, Ios, Android };
constexpr auto EnumNames(Device) { return std::array{"pc", "mac", "ios", "android"}; }

// What the game is running on. It is a setting, so that the phone branches run on a desktop computer too.
struct PlatformInfo {
  Device device = Device::Pc;
  bool tablet = false;
  std::string language = "en";
  bool cheats = false;
  bool editor = false;
  int build_number = 1;

  bool IsPhoneOrTablet() const { return device == Device::Ios || device == Device::Android; }
};

}  // namespace platform
