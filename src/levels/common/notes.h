#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>

#include "levels/common/module.h"

namespace common_impl {

enum class NoteEvent { Open, Close };
constexpr auto EnumNames(NoteEvent) { return std::array{"open", "close"}; }

// A paper or a metal plate ("_metal_" in its name) that opens as a large copy. The small picture "spr_x" may have a
// "spr_x_shadow"; the copy "spr_x_big" starts at alpha 0 without input, at the place where it is read.
class Notes : public Module {
 public:
  using Module::Module;

  void NoteScale(NoteEvent event, std::string_view small);

  // Rooms ("rm_hill") refuse item uses while a note of theirs is open.
  bool IsNoteOpen(std::string_view room) const { return open_.contains(room); }
  // For a room whose zone closes with the note in it.
  void SetNoteClosed(std::string_view room) { open_.erase(std::string(room)); }

 private:
  std::set<std::string, std::less<>> open_;
  Vec2 opened_from_;
};

}  // namespace common_impl
