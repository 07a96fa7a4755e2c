#pragma once

#include <string>
#include <string_view>

namespace common_impl {

// What is marked once the player stands where the action happens.
enum class HintType {
  Get,    // get_obj
  Use,    // inv_obj and use_place
  Click,  // use_place, and inv_obj if there is one
  Win,    // use_place, which only a puzzle inside a zone has
};

// The `room` of an action inside an item close-up. Its `zz` is then "deploy_inv_..." and its `zz_gate` "inv_...".
inline constexpr std::string_view IN_CLOSE_UP = "int_deploy_inv";

// Where a progress flag is achieved, and the way there. Fields that do not apply stay empty.
struct HintRecord {
  HintType type = HintType::Click;
  std::string room;
  std::string zz;  // the zone, search or puzzle that is entered from the room
  std::string zz_gate;
  std::string subzz;  // a zone that is opened from inside zz
  std::string subzz_gate;
  std::string inv_obj;
  std::string use_place;
  std::string get_obj;
};

}  // namespace common_impl
