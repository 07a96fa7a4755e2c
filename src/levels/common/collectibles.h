#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levels/common/module.h"
#include "shared/profile_state.h"

namespace common_impl {

// The extras that stay taken across story resets: room collectibles, morphing objects and photo fragments.
//
// A room such as "rm_hill" supplies, for its collectible and for its morphing object:
//   obj_hill_collect                  obj_hill_morph                    deleted by the room's handler of the flag
//     obj_hill_collect_item             obj_hill_collect_morph_item
//       spr_hill_collect_item             spr_hill_collect_morph_item   the room binds its press to the take
//     obj_hill_replace_item             obj_hill_replace_morph_item     what it turns into now and then; no input
// A morphing object may instead be the two sprites spr_hill_collect_morph_item and spr_hill_replace_morph_item with the
// press area obj_hill_get_morph. A photo fragment is any sprite; its press runs PlayEffectHO and then GetCollectDone.
class Collectibles : public Module {
 public:
  using Module::Module;

  static constexpr int CHAPTERS = 4;  // the bonus chapter is the fourth; each has one photo
  static constexpr int ITEMS_PER_CHAPTER = 3;
  static constexpr int FRAGMENTS_PER_PHOTO = 10;

  // Pictures from assets/art/collections.xml. A fragment is a 100 x 160 piece of "art/photo_<photo>", cut five across.
  // A collectible is 100 x 100; its name is "<chapter>_<number>", and its
  // text is "str_collectibles_name_<name>".
  static std::string ItemIcon(std::string_view name);
  static std::string FragmentIcon(int photo, int fragment);
  // "get_collect_2_<photo>_<fragment>"
  static std::string FragmentName(int photo, int fragment);

  // For a room's PreOpen: start the shifting between the two pictures, if the room still has them.
  void CollectItemMorphing();
  void MorphItemMorphing();

  // Take "get_collect_item_<name>" or "get_collect_morph_item_<name>", and raise the flag when the effect has ended.
  void GetCollectItem(std::string_view flag);
  void GetMorphItem(std::string_view flag);
  // Records a photo fragment. The caller raises its event.
  void GetCollectDone(std::string_view fragment);
  // True without a name: a zone that holds no fragment has none left to take.
  bool IsGetCollect(std::string_view fragment = {}) const;

  // Once the zone's `room_events` are done and its photo fragment, if it has one, is taken: deletes the zone's gate
  // and, unless the level is loading, closes the top zone.
  void CheckZz(std::string_view room_name, std::string_view zone, std::optional<int> fragment = {});

  // For a chapter's start, after the load: take away again what the profile already has.
  void SetMorphEventDone();
  void SetCollectEventDone();
  void Collectibles2Load();

  // Forget what was taken in one story. A story reset does not: extras stay taken.
  void CollectReset(ProgressType story);
  void MorphReset(ProgressType story);
  void Collectibles2Reset(ProgressType story);

  // A copy of the object dissolves in sparks above the interface. The object loses its input; the caller deletes it.
  void PlayEffectHO(const Obj& object, Callback on_end = {}, double seconds = 0.3,
                    std::string_view sparks = "assets/interface/resources/fx/ho/effects_ho");

 private:
  bool IsAllEventsDoneZz(std::string_view room_name, std::string_view zone) const;

  struct Shifter {
    std::string room;
    Obj group;
    Obj picture;
    Obj replacement;
    Obj press_area;
    Obj sprite;
  };

  Shifter CollectShifter() const;
  Shifter MorphShifter() const;
  void Shift(const Shifter& shifter);
  void Take(const Shifter& shifter, std::string_view flag);
  void Reapply(std::string_view prefix, const std::vector<std::string>& names);
};

}  // namespace common_impl
