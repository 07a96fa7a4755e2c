/*
 * Doubles the scale of the listed videos of a given location and halves their draw offset. The
 * table holds the scale that each video has in its scene file, and a video is changed just while
 * its present scale still agrees with that, which is what keeps a second call from doubling it
 * again.
 */
#include <cmath>

#include "shared/touch.h"

namespace common_impl {
namespace {

// The same video may stand under two locations, each with a row of its own.
struct HalfSizeVideo {
  std::string_view location;  // without its prefix; an inventory module by its whole name
  std::string_view video;
  double scale;  // in its scene file
};

// A new row needs the scale exactly as the scene has it, at least to the first decimal; with
// another one the video is passed over without a message.
constexpr HalfSizeVideo LIST_VIDEO_RESIZE[] = {
    {"level1_inv", "vid_lighter_oil", 1},
    {"centralhall", "vid_telescope_use_elf", 1},
    {"centralhall", "vid_centralhall_fake", 1.333},
    {"centralhall", "vid_centralhall_ghost", 1.333},
    {"centralhall", "vid_centralhall_monster", 1.333},
    {"hill", "vid_river_use_lasso", 1},
    {"hill", "vid_river_use_lasso_add", 1},
    {"psychologistsstudy", "vid_psychologistsstudy_hypnosis", 1.333},
    {"psychologistsstudy", "vid_psychologistsstudy_morph_1", 1.333},
    {"psychologistsstudy", "vid_psychologistsstudy_morph_2", 1.333},
    {"yard", "vid_statue_use_camera", 1},
    {"yard", "vid_puddle_use_lighter", 1},
    {"yard", "vid_puddle_use_wrench", 1},
    {"yard", "vid_yard_movinginobservatory", 1.333},
    {"bomb", "vid_bomb_explosion", 1.333},
    {"hallway", "vid_hallway_danger", 1.333},
    {"kitchen", "vid_kitchencupboard_use_elf", 1},
    {"nursery", "vid_nursery_inpursuit", 1.333},
    {"parking", "vid_sign_2_use_elf", 1},
    {"psychologiststudy_2", "vid_potwithplant_use_elf", 1},
    {"psychologiststudy_2", "vid_psychologiststudy_2_villainous_conversation", 1.333},
    {"basement", "vid_basement_goal", 1.333},
    {"infrontoflaboratory", "vid_pipe_3_use_key", 1},
    {"infrontoflaboratory", "vid_infrontoflaboratory_last_call", 1.333},
    {"mainlaboratory", "vid_mainlaboratory_autro", 1.333},
    {"mainlaboratory", "vid_mainlaboratory_unsuccessfulextraction", 1.333},
    {"samplesstorage", "vid_laboratorypress_press_1", 1},
    {"yard_3", "vid_yard_3_overheard", 1.333},
    {"centralhall_4", "vid_centralhall_4_secretpass", 1.333},
    {"hallofmindpower", "vid_hallofmindpower_savingtheboy", 1.333},
    {"hill_4", "vid_threewheeler_screwdriver", 1},
    {"hill_4", "vid_fence_4_use_elf", 1},
    {"psychologiststudy_4", "vid_psychologiststudy_4_aftermath", 1.333},
    {"psychologiststudy_4", "vid_psychologiststudy_4_urgent_call", 1.333},
    {"yard_4", "vid_yard_4_dumbfounded", 1.333},
    {"evidence_4_scr", "vid_psychologiststudy_4_urgent_call", 1.333},
    {"bomb_scr", "vid_bomb_scr_explosion", 1.333},
    {"intro", "vid_intro_video", 1.333},
};

// To the first decimal, so that 1.33 and 1.333 are the same scale.
bool SameScale(double a, double b) { return std::floor(a * 10) == std::floor(b * 10); }

}  // namespace

// A scale of 1.333 compares as 13 and becomes 2.666, which compares as 26 and no longer matches; a
// scale of 1 goes from 10 to 20 in the same way.
void Touch::VideoResizeInRoom(std::string_view location) {
  // "rm_yard" is looked up as "yard", but "level1_inv" stays whole.
  const std::string key = location.ends_with("_inv") ? std::string(location) : GetObjectName(location);
  for (const HalfSizeVideo& row : LIST_VIDEO_RESIZE) {
    if (row.location != key || !scene().Exists(row.video)) continue;
    const Obj video = obj(row.video);
    // Doubling the one and halving the other leaves the product of scale and offset as it was. The
    // horizontal scale alone is compared.
    if (SameScale(video.scale().x, row.scale)) video.SetScale(video.scale() * 2).SetDrawOff(video.drawoff() * 0.5);
  }
}

}  // namespace common_impl
