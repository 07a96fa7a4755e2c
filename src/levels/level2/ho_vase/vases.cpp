/*
 * Runs a search on three vases that are turned by their handles. Which face a vase shows is held
 * in faces_, and input is on for that face alone, so a copy turned away can't be pressed. Build
 * and Restore set the faces up and Turn changes them; SetTasks then compares them with the copies
 * still left to mark or release the tasks. The hint reads the same two things.
 */
#include "levels/level2/ho_vase/vases.h"

#include <algorithm>

#include "shared/glow.h"
#include "shared/profile_state.h"

namespace level2 {
namespace {

using namespace kit;

constexpr int VASES = 3;

// Both copies of a motif are on the same face number of their vases. The cat's copy on vase 2, for
// example, is spr_vase_cat_2_1.
struct Motif {
  std::string_view task;
  std::array<int, 2> vases;
  int face;

  std::string On(int vase) const { return Join("spr_vase_", task, "_", vase, "_", face); }
};

constexpr Motif MOTIFS[] = {{"cat", {1, 2}, 1},    {"turtle", {1, 3}, 1}, {"heron", {1, 2}, 1},
                            {"horse", {1, 3}, 2},  {"flower", {1, 3}, 2}, {"dolphin", {1, 3}, 2},
                            {"rabbit", {2, 3}, 2}, {"owl", {2, 3}, 2},    {"elephant", {2, 3}, 2},
                            {"boar", {2, 3}, 1},   {"lizard", {2, 3}, 1}, {"snake", {2, 3}, 1}};

std::string Face(int vase, int face) { return Join("obj_vase_", vase, "_stor_", face); }
std::string Handle(int vase) { return Join("obj_vase_clk_", vase); }
std::string FaceField(int vase) { return Join("state_", vase); }

}  // namespace

Vases::Vases(Level& level, Ending ending)
    : Search(level, {.name = "vase",
                     .ending = ending,
                     .chapter = "level2",
                     .exit_room = "rm_psychologiststudy_2",
                     .gate = "gho_psychologiststudy_2_vase",
                     .reward = "inv_trianglepiece",
                     .music = false}) {}

void Vases::Build() {
  // Vases and faces are numbered from 1, so vase n is kept at index n - 1.
  faces_.fill(1);
  for (const Motif& motif : MOTIFS) {
    Add(Task{.name = std::string(motif.task),
             .objects = {motif.On(motif.vases[0]), motif.On(motif.vases[1])},
             .marked = true});
  }
  for (int vase = 1; vase <= VASES; ++vase) {
    const auto hover = [this, vase](bool over) {
      common_impl::HoverGlow(platform().cursors(), obj(Join("spr_vase_clk_", vase, "_light")), over);
    };
    obj(Handle(vase))
        .OnPress([this, vase] { Turn(vase); })
        .OnHover([hover] { hover(true); }, [hover] { hover(false); });
  }
  Add(Hooks{.pre_open = {Call([this] { SetTasks(); })}});
}

void Vases::Restore() {
  for (int vase = 1; vase <= VASES; ++vase) {
    // Face 1 is already set by Build, so only a saved 2 needs work.
    if (Saved(FaceField(vase)) != 2) continue;
    faces_[vase - 1] = 2;
    SetFaceInput(vase, 1, false);
    SetFaceInput(vase, 2, true);
    Run({Hide(Face(vase, 1)), Show(Face(vase, 2))});
  }
}

// Switches the face and its motifs one by one, as both take input of their own.
void Vases::SetFaceInput(int vase, int face, bool on) const {
  for (const Obj& motif : obj(Face(vase, face)).SetInput(on).children()) motif.SetInput(on);
}

// The old face loses its input before the turn starts, and the new one gains it between the two
// fades, when faces_ changes too. SetTasks has to wait for the end, since it reads faces_. A
// replay does not save the face.
void Vases::Turn(int vase) {
  const int from = faces_[vase - 1];
  const int to = from == 1 ? 2 : 1;
  const Step bring_forward = Call([=, this] {
    faces_[vase - 1] = to;
    SetFaceInput(vase, to, true);
  });
  SetFaceInput(vase, from, false);
  RunLocked({Meanwhile({Play(Join("anm_vase_turn_", vase))}), Sound("common/audio/level2/aud_turn_vase"),
             FadeOut(Face(vase, from)), bring_forward, FadeIn(Face(vase, to))},
            [=, this] {
              if (!is_replay()) Save(FaceField(vase), to);
              SetTasks();
            });
}

// A copy is left while no found entry carries its object name.
bool Vases::IsLeft(const std::string& copy) const {
  return std::ranges::count(saved_entry().found, Name(copy), &FoundEntry::object) == 0;
}

void Vases::SetTasks() {
  for (const Motif& motif : MOTIFS) {
    const auto left = [&](int vase) { return IsLeft(motif.On(vase)); };
    const auto in_view = [&](int vase) { return left(vase) && faces_[vase - 1] == motif.face; };
    // With both copies found the task is over and must be neither marked nor released again.
    if (std::ranges::none_of(motif.vases, left)) continue;
    // The owl is on face 2 of vases 2 and 3: with both copies left, one of those vases showing
    // face 2 is enough to release it.
    std::ranges::any_of(motif.vases, in_view) ? Release(motif.task) : Mark(motif.task);
  }
}

// For the first open task: a copy in view, or else the handle of a vase that hides one.
bool Vases::HoHintShow() {
  std::vector<std::string> target;
  for (const Motif& motif : MOTIFS) {
    for (const int vase : motif.vases) {
      if (!IsLeft(motif.On(vase))) continue;
      if (faces_[vase - 1] == motif.face) {
        target = {motif.On(vase)};
        break;
      }
      // Kept only until a copy in view turns up. If vase 1 hides its cat and vase 2 shows one, the
      // handle of vase 1 is replaced by the cat on vase 2. With nothing left the target stays
      // empty.
      if (target.empty()) target = {Handle(vase)};
    }
    if (!target.empty()) break;
  }
  ShowHint(target);
  return true;
}

}  // namespace level2
