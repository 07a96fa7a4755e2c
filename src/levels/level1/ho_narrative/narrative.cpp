/*
 * Runs a search whose tasks are dictated one at a time, once the dictaphone has been pressed.
 * CurrentTask() works out the task from the saved fields and the finds, so no separate position
 * has to be kept in step. ShowTask() sets the text, plays the voice and only then has SetTask()
 * turn on the input, while Restore() sets text and input without the voice. The stars differ from
 * the other tasks: three pieces must be placed before their figure can be found.
 */
#include "levels/level1/ho_narrative/narrative.h"

#include "platform/random.h"
#include "shared/modes.h"

namespace level1 {
namespace {

using namespace kit;

// The order in which tasks are asked for, which differs from the order in Build(). A name here
// must have a task there, or CurrentTask() would stop at it for good.
constexpr std::string_view DICTATION[] = {"diary",   "photo", "monday", "clock",  "tube",  "pills",
                                          "monster", "sun",   "liquid", "weapon", "stars", "lamp"};
constexpr int STAR_PIECES = 3;

std::string StarPiece(int number) { return Join("spr_narrative_star_", number); }

// What stirs on the desk as a task is spoken.
Script Stirring(std::string_view task) {
  // The beetles share one sound and differ only in their animation.
  const auto beetle = [](const char* animation) {
    return Script{Sound("common/audio/level1/aud_bug"), Play(animation)};
  };
  if (task == "dictaphone") return {Play("anm_narrative_spider")};
  if (task == "photo") return beetle("anm_narrative_dor_3");
  if (task == "pills") return beetle("anm_narrative_dor_1");
  if (task == "liquid") return beetle("anm_narrative_dor_2");
  return {};
}

}  // namespace

Narrative::Narrative(Level& level, Ending ending)
    : Search(level, {.name = "narrative",
                     .ending = ending,
                     .chapter = "level1",
                     .exit_room = "rm_study",
                     .gate = "gho_study_narrative",
                     .reward = "inv_smallchest",
                     .won = {NoDrag("inv_smallchest")},
                     .display = TaskDisplay::OwnPanel}) {}

void Narrative::Build() {
  AddTasks({"diary", "photo", "monday", "clock", "tube", "pills", "sun", "liquid", "weapon"});
  AddStars();
  AddTasks({"lamp", "monster"});

  Add(ExtraStep{.field = "clk_dictaphone",
                .object = "obj_narrative_clk_dictaphone",
                .action = {Sound("common/audio/level1/aud_clk_button_dictophone"),
                           Together({FadeOut("spr_narrative_button_dict"), FadeIn("spr_narrative_dict_light_blue")})},
                .state = {Hide("spr_narrative_button_dict"), Show("spr_narrative_dict_light_blue"),
                          InputOff("obj_narrative_clk_dictaphone")},
                .after = {Call([this] { ShowTask(); })}});
  // The dictaphone is an extra step and not a task, yet everything waits for it: CurrentTask()
  // names no other task until its field is saved.
  BindHover("obj_narrative_clk_dictaphone", platform::Cursor::Hand);
  Run({Flicker("spr_narrative_light_add")});
}

void Narrative::AddStars() {
  Task stars{.name = "stars", .marked = true};
  for (int number = 1; number <= STAR_PIECES; ++number) {
    const std::string piece = StarPiece(number);
    // In the replay the third piece rests as "star" and not "star3"; the first two keep their
    // numbers in both endings.
    const bool plain = is_replay() && number == STAR_PIECES;
    const std::string resting = Join("assets/levels/level1/ho_narrative/layers/star", plain ? "" : Join(number));
    stars.hint.push_back({piece, "obj_narrative_use_star"});
    // Lifting swaps in the picture "star4" for any piece, so a miss has to put back the piece's
    // own resting picture.
    Add(ExtraStep{
        .field = Join("use_star_", number),
        .object = piece,
        .place = "obj_narrative_use_star",
        .lift = {Call([this] { modes().SetCursor(platform::Cursor::Null); }), Sound("common/audio/aud_get"),
                 Picture(piece, "assets/levels/level1/ho_narrative/layers/star4"), Hide(piece + "_shadow")},
        .miss = {Picture(piece, resting)},
        .state = {Show(Join("spr_narrative_stars_", number, "_used")), Delete(piece), Hide(piece + "_shadow")},
        .after = {Sound("common/audio/level1/aud_metal_amu_tin")}});
  }
  stars.hint.push_back({"spr_narrative_stars"});
  Add(stars);
  // The pieces may be placed in any order. Only after the third does the figure take input, and
  // the release also switches HoHintShow() from the pieces to the figure.
  Add(ExtraStep{.follows = {"use_star_1", "use_star_2", "use_star_3"},
                .state = {Delete("obj_narrative_use_star"), InputOn("spr_narrative_stars")},
                .releases = {"stars"}});
}

std::string Narrative::CurrentTask() const {
  // Comes before the list: unpressed gives "dictaphone", and pressed with "diary" and "photo"
  // found gives "monday". With all twelve found the result is empty, which callers must handle.
  if (!Saved("clk_dictaphone")) return "dictaphone";
  for (const std::string_view task : DICTATION) {
    if (!IsFound(task)) return std::string(task);
  }
  return {};
}

void Narrative::ShowTask() {
  const std::string task = CurrentTask();
  if (task.empty()) return;
  obj("txt_narrative_taskpanel").SetText("str_narrative_" + task);
  // Earlier voices stop first, so two tasks are never spoken over each other. The stirring runs
  // alongside and does not hold up the text, and input for the task comes at the very end, so it
  // cannot be found before it has been shown.
  RunLocked({StopVoices(), Voice(Join("common/audio/level1/aud_masons_diary_", task, "_voc")),
             Meanwhile(Stirring(task)), FadeIn("txt_narrative_taskpanel")},
            [this] { SetTask(); });
}

// The star figure waits for its pieces, and the dictaphone takes input from the start.
void Narrative::SetTask() {
  // Callers rule out an empty task first, as it would address an object named just
  // "spr_narrative_".
  const std::string task = CurrentTask();
  if (task == "stars") {
    obj("obj_narrative_use_objects").SetInput(true);
  } else if (task != "dictaphone") {
    obj("spr_narrative_" + task).SetInput(true);
  }
}

void Narrative::Restore() {
  // With everything found there is no text to set and nothing to turn on.
  if (CurrentTask().empty()) return;
  obj("txt_narrative_taskpanel").SetText("str_narrative_" + CurrentTask());
  SetTask();
}

bool Narrative::HoHintShow() {
  const std::string task = CurrentTask();
  if (task.empty()) {
    ShowHint({});
  } else if (task == "dictaphone") {
    ShowHint({"obj_narrative_clk_dictaphone"});
  } else if (task == "stars" && !IsReleased("stars")) {
    std::vector<std::string> loose;
    for (int number = 1; number <= STAR_PIECES; ++number) {
      // Leaves out the pieces already placed, so the hint never points to one that is gone.
      if (!Saved(Join("use_star_", number))) loose.push_back(StarPiece(number));
    }
    // The draw starts at 1 and is shifted to an index from 0. It needs at least one loose piece,
    // which is why a released figure takes the last branch.
    ShowHint({"obj_narrative_use_star", loose[platform().random().Int(1, std::ssize(loose)) - 1]});
  } else {
    ShowHint({"spr_narrative_" + task});
  }
  return true;
}

}  // namespace level1
