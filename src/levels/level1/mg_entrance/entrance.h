#pragma once

#include <array>
#include <optional>

#include "levels/kit/puzzle.h"
#include "levels/level1/mg_entrance/rules.h"

namespace level1 {

// The minigame on the hill's gates.
class Entrance final : public kit::Puzzle<EntranceBoard> {
 public:
  Entrance(Level& level, kit::Ending ending);

 private:
  void Build() override;
  void Draw() override;
  void Open() override;
  void Reset() override;
  void Skip() override;
  std::string GetInfo() const override { return board_.first_win ? "second" : "first"; }

  void DrawChips(const EntranceBoard::Layout& layout);
  void DrawInput();
  void DrawLights();

  void Slide(int chip);
  void ShowFaces();
  void Turn(int chip);
  void Compare(int chip, int other);
  void Unlatch();
  kit::Step Flip(int chip, bool face_up) const;

  kit::Step SkipSliding();
  kit::Step SkipMemory() const;

  Obj Chip(int chip, std::string_view part = {}) const { return obj(Join("spr_entrance_chip_", chip, part)); }
  Obj Light(int light) const { return obj(Join("spr_entrance_light_", light, "_add")); }
  // What a skip of the replay's first stage fades in, ahead of that light.
  Obj SkipGlow(int light) const { return Chip(light, "_add"); }

  std::array<bool, 4> lit_{false, false, true, false};  // as last drawn; one key chip starts at home
  std::optional<int> face_up_;                          // the chip that waits for its partner
};

}  // namespace level1
