/*
 * Sets up a search with a picture strip, in which two tasks stay covered until an arrow and an
 * amulet have been put in their slots. Build() declares the tasks first, then the cover and the
 * controls. AddPiece() makes one step for each loose piece, and a further step follows both, opens
 * the cover and releases the covered tasks. The button, horn and radio only react to presses and
 * have no part in winning.
 */
#include "levels/level1/ho_glovecompartment/glove_compartment.h"

#include <algorithm>

namespace level1 {
namespace {

using namespace kit;

constexpr std::string_view RADIO = "common/audio/level1/aud_radio_env";
constexpr double PLACED_DEPTH = 5;
// The slot's glow as a piece goes in: up with the piece, then slowly out.
const std::vector<Key> SEATED_GLOW{{0, 0}, {0.3, 1}, {1.3, 0}};

// A piece that stays where it is dropped must not end up under the panel.
void KeepInReach(const Obj& piece) {
  // Bounds the position to 40..984 across and 40..600 down: a piece dropped at (1010, 650) ends at
  // (984, 600).
  piece.SetPos({std::clamp(piece.pos().x, 40.0, 984.0), std::clamp(piece.pos().y, 40.0, 600.0)});
}

// A control's picture while it is pushed in and comes out again.
Step Push(std::string_view picture, double rest) {
  // With rest 1 the picture fades out by 0.3, stays away until 0.6 and is back at 0.9. With rest 0
  // it does the opposite, so two pictures run together change places and back.
  return Animate(picture, Prop::Alp, {{0, rest}, {0.3, 1 - rest}, {0.6, 1 - rest}, {0.9, rest}});
}

}  // namespace

// The slide takes 0.6 instead of the strip's default 0.3, while a found picture shrinks in 0.3.
// The pictures behind it are thus still moving when it has gone, and one that slides into the
// window can be found only on arrival.
GloveCompartment::GloveCompartment(Level& level, Ending ending)
    : Search(level, {.name = "glovecompartment",
                     .ending = ending,
                     .chapter = "level1",
                     .exit_room = "rm_hill",
                     .gate = "gho_hill_glovecompartment",
                     .reward = "inv_ordersymbol",
                     .won = {Delete("gfx_glovecompartment_ordersymbol")},
                     .display = TaskDisplay::Strip,
                     .strip = {.slide_time = 0.6},
                     .ambience = "common/audio/level1/aud_glovecompartment_env",
                     .effects = {"anm_glovecompartment_tree"}}) {}

void GloveCompartment::Build() {
  const auto covered = [this](const std::string& task) {
    // Both pieces must be in before the thing can be found, so the hint lists each piece with its
    // slot ahead of the thing itself.
    return Task{.name = task,
                .marked = true,
                .hint = {{"spr_glovecompartment_arrow", "obj_glovecompartment_use_arrow"},
                         {"spr_glovecompartment_amulet", "obj_glovecompartment_use_amulet"},
                         {"spr_glovecompartment_" + task}},
                .needs = {Done("use_arrow"), Done("use_amulet")}};
  };
  AddTasks({"bow", "butterfly"});
  Add(Task{.name = "charm", .state = {Delete("anm_glovecompartment_charm")}});
  Add(covered("garnet"));
  AddTasks({"heart", "lips", "shoe", "spider", "bird"});
  Add(Task{.name = "alien", .state = {Delete("anm_glovecompartment_alien")}});
  Add(covered("comb"));
  AddTasks({"hand"});

  AddCover();
  AddControls();
  if (!is_replay()) Add(Hooks{.pre_open = {TutorialShow("tutorial_page_6")}});
}

void GloveCompartment::AddCover() {
  AddPiece("arrow", {204, 446}, 0, "common/audio/level1/aud_insert_metal_tin");
  AddPiece("amulet", {211, 308}, 0.22, "common/audio/level1/aud_insert_amulet_slide");
  // Waits for both fields, so the pieces may go in either way round. The names in releases must
  // match the covered tasks in Build().
  Add(ExtraStep{
      .follows = {"use_arrow", "use_amulet"},
      .action = {Sound("common/audio/level1/aud_slide_panel"),
                 Hide("spr_glovecompartment_cower", "spr_glovecompartment_amulet"), Show("anm_glovecompartment_open"),
                 Play("anm_glovecompartment_open")},
      .state = {Delete("spr_glovecompartment_cower", "anm_glovecompartment_open", "spr_glovecompartment_amulet")},
      .releases = {"garnet", "comb"}});
}

void GloveCompartment::AddPiece(const std::string& name, Vec2 pos, double ang, std::string_view sound) {
  const std::string piece = "spr_glovecompartment_" + name;
  const std::string place = "obj_glovecompartment_use_" + name;
  // Moves the piece to its slot and ends its input and dragging. It runs first in the action, so
  // that the fade-in shows the piece already in place, and again in the state, which thus gives
  // the full result without the action.
  const Step settle = Change(piece, [=](const Obj& o) { o.SetPos(pos).SetAng(ang).SetInput(false).SetDrag(false); });
  // Only the replay needs a script for a miss, since only there does the piece stay where it was
  // dropped.
  Add(ExtraStep{
      .field = "use_" + name,
      .object = piece,
      .place = place,
      .miss = is_replay() ? Script{Change(piece, KeepInReach)} : Script{},
      .action = {settle, Sound(sound), Meanwhile({Animate(piece + "_seated", Prop::Alp, SEATED_GLOW)}), FadeIn(piece)},
      .state = {settle, Change(piece, [](const Obj& o) { o.SetRealDrag(false).SetPosZ(PLACED_DEPTH); }),
                Delete(place)}});
  // In the story it goes back to where it lay, since the exit could cover it.
  obj(piece).SetRealDrag(is_replay());
}

void GloveCompartment::AddControls() {
  // The replay has captions of its own.
  const auto caption = [this](const char* control) { return Caption(Join("bbt_", stem().name(), "_clk_", control)); };

  Add(Refusal{{"obj_glovecompartment_clk_button"},
              {caption("button"), Sound("common/audio/level1/aud_clk_button"),
               Together({Push("spr_glovecompartment_button", 1), Push("spr_glovecompartment_button_push", 0)})}});
  Add(Refusal{
      {"obj_glovecompartment_clk_signal"},
      {caption("signal"), Sound("common/audio/level1/aud_clk_car_horn"), Push("spr_glovecompartment_signal_push", 0)}});

  // Starts from off, in step with the silent radio, so the first press after a build turns it on.
  push_radio_ = false;
  // The flag flips before the test, so the test sees the new state: the first press sets true,
  // lights the button and starts the loop, and the second sets false and stops it.
  Add(Refusal{
      {"spr_glovecompartment_button_on_off_clk"},
      {caption("button_on_off"), Sound("common/audio/level1/aud_clk_button2"),
       Call([this] { push_radio_ = !push_radio_; }),
       When([this] { return push_radio_; }, {FadeIn("spr_glovecompartment_button_on_off_clk"), LoopSound(RADIO)},
            {FadeOut("spr_glovecompartment_button_on_off_clk"), StopSound(RADIO, 0)})}});
  // The loop otherwise ends only at another press, so this covers leaving with the radio on. A
  // fade of 0 replaces the default 0.2 and cuts it at once.
  Add(Hooks{.close = {StopSound(RADIO, 0)}});
}

}  // namespace level1
