/*
 * Sets up the search inside the trailer, in which a battery and a syringe each wait behind a drag
 * and a key appears last. Each find, and each entry to the scene, goes through ShowKeyIfDue, which
 * brings the key out once all the other tasks are done. A replay uses other cover positions and
 * leaves out the story's sounds.
 */
#include "levels/level3/ho_body/body.h"

namespace level3 {
namespace {

using namespace kit;

// All tasks but the key: battery, nine in the first list, syringe and tourniquet make 1 + 9 + 1 +
// 1 = 12. Adding or removing a task in Build means changing this too.
constexpr int FINDS_BEFORE_KEY = 12;

struct Slide {
  Vec2 shut;
  Vec2 open;
};
constexpr Slide STORY_COVER{{14, -2}, {14, 40}};
constexpr Slide REPLAY_COVER{{60, 143}, {60, 193}};

}  // namespace

Body::Body(Level& level, Ending ending)
    : Search(level, {.name = "body",
                     .ending = ending,
                     .chapter = "level3",
                     .exit_room = "rm_yard_3",
                     .gate = "gho_yard_3_body",
                     .reward = "inv_triangularkey_3",
                     .music = false,
                     .ambience = "common/audio/level1/aud_body_env"}) {}

// The hints for battery and syringe have two stages, first the object and place of the drag, then
// the thing it releases.
void Body::Build() {
  Add(Task{
      .name = "battery", .marked = true, .hint = {{"spr_body_button_1", "obj_body_use_button"}, {"spr_body_battery"}}});
  AddTasks({"beaker", "compass", "eye", "inkwell", "jowl", "magnifier", "notebook", "patch", "scissors"});
  Add(Task{.name = "syringe",
           .objects = {"spr_body_syringe_2"},
           .marked = true,
           .hint = {{"spr_body_syringe_1", "obj_body_use_syringe"}, {"spr_body_syringe_2"}}});
  AddTasks({"tourniquet", "key"});
  AddButton();
  AddSyringe();

  Run({Flicker("spr_body_light", 1)});
  // The words have no line for the key, so its picture comes back at every entry.
  Add(Hooks{.pre_open = {Call([this] { ShowKeyIfDue(); })}});
  if (!is_replay()) Add(Hooks{.close = {Music()}});
}

// The two positions set first add up to the story's shut position in both modes. In a replay
// obj_body_cover gets (14 - 60, -2 - 143) = (-46, -145), and adding the cover's own (60, 143)
// gives (14, -2); in the story the offset is zero.
void Body::AddButton() {
  const std::string cover = "spr_body_remotecontroller_close";
  const Slide slide = is_replay() ? REPLAY_COVER : STORY_COVER;
  obj("obj_body_cover").SetPos(STORY_COVER.shut - slide.shut);
  obj(cover).SetPos(slide.shut);
  Add(ExtraStep{.field = "use_button",
                .object = "spr_body_button_1",
                .place = "obj_body_use_button",
                .action = {StorySound("common/audio/level3/aud_use_button"), Hide("spr_body_button_1"),
                           FadeIn("spr_body_button_2"), Move(cover, slide.shut, slide.open, 0.5)},
                .state = {InputOn("spr_body_remotecontroller_back", "spr_body_battery"), Position(cover, slide.open),
                          Show("spr_body_button_2"), Delete("obj_body_use_button", "spr_body_button_1")},
                .releases = {"battery"}});
}

// Unlike the button, which only releases the battery for the player to find, this drag goes on to
// call Find itself, so using the syringe also counts as finding it.
void Body::AddSyringe() {
  Add(ExtraStep{
      .field = "use_syringe",
      .object = "spr_body_syringe_1",
      .place = "obj_body_use_syringe",
      .action = {Hide("spr_body_syringe_1"), Show("anm_body_syringe"),
                 StorySound("common/audio/level3/aud_use_syringe1"), Play("anm_body_syringe")},
      .state = {Delete("obj_body_use_syringe", "spr_body_syringe_1", "anm_body_syringe"), Show("spr_body_syringe_2")},
      .releases = {"syringe"},
      .after = {Call([this] { Find("syringe", "spr_body_syringe_2"); })}});
}

// Tests for exactly 12 finds, not at least 12, so that the key does not come back once it has been
// found as the thirteenth.
void Body::ShowKeyIfDue() {
  if (finds() != FINDS_BEFORE_KEY) return;
  Run({Reveal("spr_body_key"), Show("spr_body_key_task")});
  ShowOwnPanel();
}

// In a replay this gives an empty step, so the callers can keep one action list for both modes.
Step Body::StorySound(std::string_view path) const { return is_replay() ? InOrder({}) : Sound(path); }

}  // namespace level3
