/*
 * Runs the taking of collectibles, morphing objects and photo fragments, and the idle cycle that
 * fades the first two into another picture. Taking one of those two marks its progress flag at
 * once, plays the dissolve, and only then calls the flag's event handler; a lasting record goes
 * into the profile state. At a chapter's start that record is replayed through the event handlers
 * without the dissolve. Photo fragments have a record of their own and set no progress flag here.
 * The reset methods tell the stories apart by the chapter number in the names.
 */
#include "levels/common/collectibles.h"

#include <algorithm>
#include <utility>

#include "levels/common/achievements.h"
#include "platform/module_loader.h"
#include "platform/random.h"
#include "shared/audio.h"
#include "shared/chapter_loader.h"
#include "shared/event_queue.h"
#include "shared/interface/interface.h"
#include "shared/level.h"
#include "shared/location.h"
#include "shared/navigation.h"
#include "shared/progress.h"

namespace common_impl {
namespace {

constexpr double COLLECT_ANIM_TIME = 0.8;
constexpr double COLLECT_VISIBLE_TIME = 3;
constexpr int LONGEST_SHIFT_DELAY = 2;

constexpr std::string_view COLLECT_PREFIX = "get_collect_item_";
constexpr std::string_view MORPH_PREFIX = "get_collect_morph_item_";
constexpr std::string_view FRAGMENT_PREFIX = "get_collect_2_";
constexpr std::string_view TAKE_SOUND = "common/audio/aud_get_collectibles";

void AppendIfAbsent(std::vector<std::string>& names, std::string_view name) {
  if (std::ranges::count(names, name) == 0) names.emplace_back(name);
}

// No flag belongs to both stories.
int CountMorphsDone(const ProgressSlots& progress) {
  int count = 0;
  for (const ProgressType story : {ProgressType::Std, ProgressType::Ext}) {
    for (const auto& [flag, entry] : progress[story].flags) count += entry.done && flag.starts_with(MORPH_PREFIX);
  }
  return count;
}

// Whether the name, which after the prefix begins with its chapter's number, belongs to the story.
bool BelongsTo(ProgressType story, std::string_view name, std::string_view prefix = {}) {
  // With CHAPTERS at 4, "get_collect_item_4_2" belongs to Ext and "get_collect_item_2_1" to Std.
  // Names stored without a prefix, such as "4_2", use the empty default.
  const bool bonus = name.starts_with(Join(prefix, Collectibles::CHAPTERS, "_"));
  return story == (bonus ? ProgressType::Ext : ProgressType::Std);
}

// Each chapter of the main story has its photo; the bonus chapter and the mystery room share the last.
int PhotoOf(std::string_view chapter) {
  for (int photo = 1; photo < Collectibles::CHAPTERS; ++photo) {
    if (chapter == Join("level", photo)) return photo;
  }
  return Collectibles::CHAPTERS;
}

}  // namespace

std::string Collectibles::ItemIcon(std::string_view name) {
  return Join("assets/interface/int_collect/level", GetObjectPrefix(name), "/", name);
}

std::string Collectibles::FragmentIcon(int photo, int fragment) {
  return Join("assets/interface/int_collect_2/", photo, "/", fragment);
}

std::string Collectibles::FragmentName(int photo, int fragment) { return Join(FRAGMENT_PREFIX, photo, "_", fragment); }

Collectibles::Shifter Collectibles::CollectShifter() const {
  const std::string& played = navigation().last_played();
  const auto part = [&](const char* prefix, const char* role) {
    return obj(Join(prefix, GetObjectName(played), role));
  };
  return {.room = played,
          .group = part("obj_", "_collect"),
          .picture = part("obj_", "_collect_item"),
          .replacement = part("obj_", "_replace_item"),
          .press_area = part("obj_", "_collect_item"),
          .sprite = part("spr_", "_collect_item")};
}

// A morphing object comes in two layouts, told apart by whether its obj_ picture exists. Plain
// sprites need the separate "_get_morph" area for presses; the sprite that dissolves is named
// alike in both.
Collectibles::Shifter Collectibles::MorphShifter() const {
  const std::string& played = navigation().last_played();
  const auto part = [&](const char* prefix, const char* role) {
    return obj(Join(prefix, GetObjectName(played), role));
  };
  const bool grouped = part("obj_", "_collect_morph_item").Exists();
  const char* pair = grouped ? "obj_" : "spr_";
  return {.room = played,
          .group = part("obj_", "_morph"),
          .picture = part(pair, "_collect_morph_item"),
          .replacement = part(pair, "_replace_morph_item"),
          .press_area = part("obj_", grouped ? "_collect_morph_item" : "_get_morph"),
          .sprite = part("spr_", "_collect_morph_item")};
}

void Collectibles::CollectItemMorphing() { Shift(CollectShifter()); }

void Collectibles::MorphItemMorphing() { Shift(MorphShifter()); }

// One cycle: over to the replacement, a hold, back again, a hold. It repeats for as long as the room is being played.
void Collectibles::Shift(const Shifter& shifter) {
  // Each round begins here, so this check is what ends the cycle: the group has been deleted after
  // the take, or another room is being played.
  if (!shifter.group.Exists() || shifter.room != navigation().last_played()) return;
  // The random part lengthens the first fade. With 1 drawn, the picture is gone at 1.8 seconds,
  // starts back at 4.8, is back at 5.6 and rests until 8.6.
  const double gone = platform().random().Int(0, LONGEST_SHIFT_DELAY) + COLLECT_ANIM_TIME;
  const double returning = gone + COLLECT_VISIBLE_TIME;
  const double back = returning + COLLECT_ANIM_TIME;
  const auto cycle = [&](double rest, double shifted) {
    return std::vector<platform::Key>{{0, rest},
                                      {gone, shifted},
                                      {returning, shifted},
                                      {back, rest, Ease::InOut},
                                      {back + COLLECT_VISIBLE_TIME, rest}};
  };
  shifter.press_area.SetInput(true);
  // Only this animation starts the next round. The other has the same length, and both end at
  // their resting values, so rounds join without a jump.
  shifter.picture.Animate(Prop::Alp, cycle(1, 0), [this, shifter] { Shift(shifter); });
  shifter.replacement.Animate(Prop::Alp, cycle(0, 1));
}

void Collectibles::Take(const Shifter& shifter, std::string_view flag) {
  audio().PlaySfx(TAKE_SOUND);
  progress().SetEventDone(flag);
  shifter.press_area.SetInput(false);
  // Either picture may be half faded at the press, so the cycle is stopped and the resting look
  // restored before the effect copies the sprite.
  shifter.picture.StopAnimation(Prop::Alp).SetAlp(1);
  shifter.replacement.StopAnimation(Prop::Alp).SetAlp(0);
  // The callback runs after this call has returned, so it holds its own copies of the sprite and
  // of the flag's text.
  PlayEffectHO(shifter.sprite, [this, sprite = shifter.sprite, flag = std::string(flag)] {
    events().CallEventHandler(flag);
    sprite.Delete();
  });
}

void Collectibles::GetCollectItem(std::string_view flag) {
  // The flag must begin with the prefix: "get_collect_item_2_1" leaves "2_1". The list keeps this
  // short name, while the done table is keyed by the whole flag.
  const std::string_view name = flag.substr(COLLECT_PREFIX.size());
  Take(CollectShifter(), flag);
  AppendIfAbsent(state().collect.objects_name, name);
  state().collect.done[std::string(flag)] = true;
  achievements().CountGetCollect();
  ui().ShowCollectible(name);
}

void Collectibles::GetMorphItem(std::string_view flag) {
  Take(MorphShifter(), flag);
  achievements().CountGetMorphCollect();
  MorphRecord& morph = state().morph;
  AppendIfAbsent(morph.objects_name, flag.substr(MORPH_PREFIX.size()));
  // Counted afresh from the flags instead of raised by one, so a repeated take cannot inflate it.
  morph.objects_count = CountMorphsDone(state().progress);
  ui().ShowMorph(morph.objects_count);
}

void Collectibles::GetCollectDone(std::string_view fragment) {
  // Comparing with each of the 40 valid names both checks the argument and yields the two numbers
  // the interface needs.
  for (int photo = 1; photo <= CHAPTERS; ++photo) {
    for (int number = 1; number <= FRAGMENTS_PER_PHOTO; ++number) {
      if (fragment != FragmentName(photo, number)) continue;
      // The exchange marks the fragment and tells whether it was marked before; a second take ends
      // here without picture, sound or achievement count.
      if (std::exchange(state().collectibles2.done[std::string(fragment)], true)) return;
      ui().ShowPhotoFragment(photo, number);
      audio().PlaySfx(TAKE_SOUND);
      achievements().CountGetCollect2();
      return;
    }
  }
  platform().ReportFault(Join("there is no photo fragment \"", fragment, "\""));
}

bool Collectibles::IsGetCollect(std::string_view fragment) const {
  const auto& done = read_state().collectibles2.done;
  const auto found = done.find(fragment);
  return fragment.empty() || (found != done.end() && found->second);
}

void Collectibles::Reapply(std::string_view prefix, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const std::string flag = Join(prefix, name);
    // The record may hold items of other chapters, whose flags are passed over. The loop walks the
    // profile's own list, so the handlers called here must not change it.
    if (std::ranges::count(chapter().progress_names(), flag) == 0) continue;
    progress().SetEventDone(flag);
    events().CallEventHandler(flag);
  }
}

void Collectibles::SetMorphEventDone() { Reapply(MORPH_PREFIX, state().morph.objects_name); }

void Collectibles::SetCollectEventDone() { Reapply(COLLECT_PREFIX, state().collect.objects_name); }

void Collectibles::Collectibles2Load() {
  for (int photo = 1; photo <= CHAPTERS; ++photo) {
    for (int number = 1; number <= FRAGMENTS_PER_PHOTO; ++number) {
      if (const std::string name = FragmentName(photo, number); IsGetCollect(name)) events().CallEventHandler(name);
    }
  }
}

void Collectibles::CollectReset(ProgressType story) {
  std::erase_if(state().collect.done,
                [story](const auto& item) { return BelongsTo(story, item.first, COLLECT_PREFIX); });
}

void Collectibles::MorphReset(ProgressType story) {
  MorphRecord& morph = state().morph;
  std::erase_if(morph.objects_name, [story](const std::string& name) { return BelongsTo(story, name); });
  for (auto& [flag, entry] : state().progress[story].flags) {
    // The entries stay in the table and only lose their mark; the count below then finds just the
    // other story's objects.
    if (flag.starts_with(MORPH_PREFIX)) entry.done = false;
  }
  morph.objects_count = CountMorphsDone(state().progress);
}

void Collectibles::Collectibles2Reset(ProgressType story) {
  std::erase_if(state().collectibles2.done,
                [story](const auto& fragment) { return BelongsTo(story, fragment.first, FRAGMENT_PREFIX); });
}

void Collectibles::PlayEffectHO(const Obj& object, Callback on_end, double seconds, std::string_view sparks) {
  if (object.name().find("collect_2") != std::string::npos) audio().PlaySfx("common/audio/aud_paper_close");
  object.SetInput(false);

  const Obj top = ui().top();
  const Obj copy = object.CloneWithoutChildren("_effect", top).SetPos(object.PosIn(top));
  const Obj particles = scene().Create(Kind::Particles, Join("pfx_effect_ho_", object.name()), top);
  particles.SetRes(sparks).SetPos(object.drawoff()).SetPosZ(10).SetInput(false).SetBlend(platform::Blend::Add);
  particles.StartParticles(copy);
  // The copy starts opaque whatever the object's own opacity. on_end runs last, once both helpers
  // are gone, and may delete the object itself.
  copy.SetAlp(1).FadeTo(0, seconds, [copy, particles, on_end = std::move(on_end)] {
    particles.Delete();
    copy.Delete();
    if (on_end) on_end();
  });
}

bool Collectibles::IsAllEventsDoneZz(std::string_view room_name, std::string_view zone) const {
  const Location* location = level().FindLocation(room_name);
  if (!location) return false;
  const auto flags = location->room_events.find(zone);
  // An unknown room or zone counts as not done, but a known zone with an empty list of flags
  // counts as done.
  return flags != location->room_events.end() &&
         std::ranges::all_of(flags->second, [this](const std::string& flag) { return progress().IsEventDone(flag); });
}

void Collectibles::CheckZz(std::string_view room_name, std::string_view zone, std::optional<int> fragment) {
  if (!IsAllEventsDoneZz(room_name, zone)) return;
  // The number is within the current chapter's photo: 7 in "level2" asks for "get_collect_2_2_7".
  if (fragment && !IsGetCollect(FragmentName(PhotoOf(chapter().name()), *fragment))) return;
  obj(Join("gzz_", GetObjectName(room_name), "_", GetObjectName(zone))).Delete();
  if (!platform().loader().IsLevelLoading()) navigation().CloseSubRoom();
}

}  // namespace common_impl
