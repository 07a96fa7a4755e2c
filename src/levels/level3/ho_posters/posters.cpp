/*
 * Runs the poster search: eleven part tasks, then one for the object behind them. Pressing the
 * part that the strip shows fades out its animation before the base class handles the press. The
 * eleventh find plays the fold and brings out the object, and Restore sets that same end state
 * without the sound or the fold.
 */
#include "levels/level3/ho_posters/posters.h"

#include "shared/audio.h"

namespace level3 {
namespace {

using namespace kit;

constexpr int PARTS = 11;
constexpr int FALLEN_FRAME = 300;
constexpr std::string_view THEME = "common/audio/aud_ho_mus";
constexpr double THEME_FADE = 0.5;

// Sets the fold to frame 300 as well as showing the object, so a restored search looks like one
// where the fold has just played.
Step ShowObject() {
  return InOrder({Frame("anm_posters_fold", FALLEN_FRAME), Reveal("spr_posters_object"),
                  Show("spr_posters_object_task"), Set("spr_posters_object_task", Prop::PosX, 0)});
}

}  // namespace

Posters::Posters(Level& level, Ending ending)
    : Search(level, {.name = "posters",
                     .ending = ending,
                     .chapter = "level3",
                     .exit_room = "rm_samplesstorage",
                     .gate = "gho_samplesstorage_posters",
                     .reward = "inv_drawersign",
                     .won = {Delete("gho_samplesstorage_posters")},
                     .display = TaskDisplay::Strip,
                     .strip = {.step = 80, .window_end = 230, .slide_time = 0.6},
                     .music = false,
                     .ambience = "common/audio/level3/aud_posters_env"}) {}

void Posters::Build() {
  for (int part = 1; part <= PARTS; ++part) {
    Add(Task{.name = Join("part_", part),
             .state = {Delete(Join("anm_posters_part_", part), Join("anm_posters_taskpanel_part_", part))}});
  }
  AddTasks({"object"});

  // Here the theme is a track of its own, outside the rotation.
  Add(Hooks{.pre_open = {Call([this] { audio().PlayAudio(AudioCategory::Mus, THEME, true); })},
            .close = {Call([this] { audio().StopAudio(AudioCategory::Mus, THEME, THEME_FADE); }), Music()}});
}

void Posters::Press(const std::string& task, const std::string& object) {
  if (strip().Shows(task)) Run({FadeOut("anm_posters_" + task)});
  Search::Press(task, object);
}

void Posters::AfterFind(const std::string& /*task*/) {
  // Build adds twelve tasks, so the equality holds after the eleventh find and no longer after the
  // object's own, which makes it 12. A >= here would play the fall again.
  if (finds() == PARTS) Run({Sound("common/audio/level3/aud_poster_fall"), Play("anm_posters_fold"), ShowObject()});
}

void Posters::Restore() {
  if (finds() == PARTS) Run({ShowObject()});
}

}  // namespace level3
