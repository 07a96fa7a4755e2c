/*
 * Sets up the yard and the scenes told on entering it. The hook that runs before the room opens
 * performs the moving-in cut scene, then branches on that scene's flag: once it is set the visit
 * is counted, otherwise the count is stored as zero. The count lives in the progress entry
 * "opn_yard", and CountVisit uses it to choose the visit on which ShowTheMan runs.
 */
#include "levels/level1/rm_yard/yard.h"

#include "shared/progress.h"

namespace level1 {

using namespace kit;

namespace {

// Kept with "opn_yard": 0 after the first entry, 1 after the second. The third shows the man, and counts once he has
// gone.
struct Visits {
  static constexpr int MAN_IS_DUE = 1;
  static constexpr int MAN_HAS_GONE = 2;

  int anim_loc = 0;

  void Fields(auto& field) { field("anim_loc", anim_loc); }
};

}  // namespace

Yard::Yard(Level& level)
    : Room(level, {.name = "rm_yard",
                   .ambience = "common/audio/level1/aud_yard_env",
                   .effects = {"anm_yard_back",
                               "anm_yard_bush",
                               "anm_yard_birds",
                               "anm_yard_birds_fly",
                               "anm_yard_shine",
                               "spr_statue_light",
                               "anm_post_fly",
                               "obj_statue_anims",
                               "anm_statue_back",
                               "anm_puddle_fog",
                               "anm_bike_fog",
                               "anm_statue_fog",
                               "anm_observatorydoor_fog",
                               "anm_thicket_fog",
                               "vid_yard_birds",
                               "anm_observatorydoor_back",
                               "anm_statue_over",
                               "anm_post_shine_back",
                               "anm_post_glove_back",
                               "anm_post_fog",
                               "anm_yard_over"}}) {}

void Yard::Build() {
  AddStory();
  AddThicket();
  AddObservatoryDoor();
  AddStatue();
  AddPost();
  AddBike();
  AddPuddle();
  Add(MorphingObject{"get_collect_morph_item_1_2"});
}

void Yard::AddStory() {
  // The room is tinted black under the video and back to white in in_room, together with the
  // video's removal. The yard's ambience and music are started again in after, where the key task
  // of the gate also gives way to the next one.
  Add(Beat{.flag = "vid_yard_movinginobservatory",
           .action = {Tint("rm_yard", {0, 0, 0}),
                      CutScene({.video = "vid_yard_movinginobservatory",
                                .sound = "common/audio/level1/aud_yard_ten",
                                .voice = "common/audio/level1/aud_yard_ten_voc"}),
                      Caption("bbt_vid_yard_movinginobservatory")},
           .in_room = {Tint("rm_yard", {1, 1, 1}), Delete("vid_yard_movinginobservatory"), InputOn("obj_yard_gates")},
           .after = {RoomAmbience("common/audio/level1/aud_yard_env"), Music("common/audio/aud_adventure1_mus"),
                     KeyTaskDone("open_gate"), KeyTaskAdd("into_observatory")}});

  Add(Hooks{.pre_open = {Perform("vid_yard_movinginobservatory"),
                         When("vid_yard_movinginobservatory", {Call([this] { CountVisit(); })},
                              {Call([this] { progress().Entry("opn_yard").Store(Visits{}); })})}});
}

// Successive entries take the count from 0 to 1, then to 2 through ShowTheMan, then to 3, where it
// stays because 3 is above MAN_HAS_GONE. The test for MAN_IS_DUE has to come before the range
// test, which 1 would pass as well, and the man would be skipped.
void Yard::CountVisit() {
  ProgressEntry& entry = progress().Entry("opn_yard");
  const std::optional<Visits> visits = entry.Load<Visits>();
  if (!visits) {
    entry.Store(Visits{});
  } else if (visits->anim_loc == Visits::MAN_IS_DUE) {
    ShowTheMan();
  } else if (visits->anim_loc <= Visits::MAN_HAS_GONE) {
    entry.Store(Visits{visits->anim_loc + 1});
  }
}

// The camera closes in on a figure that passes behind the observatory's window.
void Yard::ShowTheMan() {
  // Scale and position share these times so that they move as one: still until 0.5, close from 1.4
  // to 2.9, back at 3.5. The lock of 4 outlasts them.
  const auto there_and_back = [](PropXy prop, Vec2 rest, Vec2 close) {
    return Meanwhile({Animate("rm_yard", prop, {{0, rest}, {0.5, rest}, {1.4, close}, {2.9, close}, {3.5, rest}})});
  };
  Run({LockFor(4), Sound("common/audio/level1/aud_yard_movementinobservatory"),
       there_and_back(PropXy::Scale, {1, 1}, {1.4, 1.4}), there_and_back(PropXy::Pos, {0, 0}, {70, 25}),
       Hide("obj_yard_gates"), Deactivate("obj_yard_gates"), Play("anm_yard_man"), Caption("bbt_yard_man"),
       Show("obj_yard_gates"), Activate("obj_yard_gates"),
       Call([this] { progress().Entry("opn_yard").Store(Visits{Visits::MAN_HAS_GONE}); })});
}

}  // namespace level1
