/*
 * Keeps the state of a freezing gauge and runs the blinking of warm cloths in the rooms. While the
 * mode is on and the gauge is below the warm step, a room's cloth alternates between a hidden wait
 * and a short showing, the end of one crossfade starting the next. Taking a cloth counts it once,
 * flies it to the gauge and calls the hook that raises the gauge. The methods share one record,
 * kept in the main story's progress.
 */
#include "levels/common/mask.h"

#include <algorithm>

#include "levels/common/achievements.h"
#include "levels/common/hints.h"
#include "platform/random.h"
#include "shared/audio.h"
#include "shared/chapter_loader.h"
#include "shared/interface/interface.h"

namespace common_impl {
namespace {

std::string Cloth(std::string_view room) { return Join("spr_", room, "_cloth_warm"); }
std::string Replacement(std::string_view room) { return Join("spr_", room, "_cloth_repl"); }

bool Holds(const std::vector<std::string>& list, std::string_view name) { return std::ranges::count(list, name) > 0; }

}  // namespace

MaskRecord& Mask::record() const { return state().progress[ProgressType::Std].mask; }

void Mask::MaskInit() {
  if (chapter().current() != ProgressType::Std) return;
  MaskRecord& mask = record();
  // An unstarted record begins at step 3 with the mode on in "level1"; elsewhere it begins at step
  // 5 and keeps its mode setting. A started record is left as it is and the gauge is only redrawn.
  if (!mask.game && chapter().name() == "level1") {
    mask = {.game = true, .gamemode_mask = true, .index = 3, .number = 2};
  } else if (!mask.game) {
    mask.game = true;
    mask.index = 5;
    mask.number = 4;
    mask.found.clear();
    mask.down.clear();
  }
  if (mask_update) mask_update();
}

bool Mask::IsMaskDown(std::string_view item) const { return Holds(record().down, item); }

void Mask::AddMaskDown(std::string_view item) { record().down.emplace_back(item); }

void Mask::MaskWarmClothActivate(std::string_view room) {
  if (!record().gamemode_mask || record().index >= WARM_STEP) {
    MaskWarmClothStop(room);
  } else if (ResetCloth(room, true)) {
    Wait(std::string(room));
  }
}

void Mask::MaskWarmClothActivateAll() {
  for (const std::string& room : list_mask_rooms) MaskWarmClothActivate(GetObjectName(room));
}

void Mask::MaskWarmClothStop(std::string_view room) { ResetCloth(room, false); }

void Mask::WarmClotchGet(std::string_view room) {
  constexpr double ARRIVAL = 0.5, DEPARTURE = 0.8, END = 1.3;  // the cloth is shown off in the middle of the screen
  constexpr Vec2 PLAIN{1, 1}, LARGE{1.5, 1.5};
  const std::string name = GetObjectName(room);
  const Obj cloth = obj(Cloth(name));
  CountCloth(cloth.name());
  // With the replacement gone, ResetCloth refuses the room, so a later activation can't hide the
  // cloth in flight.
  obj(Replacement(name)).Delete();
  obj(cloth.name() + "_shadow").Delete();

  // Read before AttachTo changes the parent, so that the cloth continues from the same place on
  // the screen.
  const Vec2 start = cloth.ScreenPos(), gauge = obj("spr_int_button_thermometer").ScreenPos();
  cloth.SetInput(false).FadeTo(1, 0.1, {}, Ease::InOut).AttachTo(ui().top()).SetPos(start);
  // Grows to 1.5 by 0.5 s, rests until 0.8 s and shrinks onto the gauge by 1.3 s.
  cloth.Animate(PropXy::Scale, {{0, PLAIN}, {ARRIVAL, LARGE}, {DEPARTURE, LARGE}, {END, PLAIN}});
  cloth.Animate(PropXy::Pos,
                {{0, start}, {ARRIVAL, platform::FIELD_CENTRE}, {DEPARTURE, platform::FIELD_CENTRE}, {END, gauge}},
                [this, cloth] {
                  cloth.Delete();
                  audio().PlaySfx("common/audio/aud_mask_fix");
                });
  audio().PlaySfx("common/audio/aud_mask_find");
  if (anim_plus) anim_plus();
}

bool Mask::IsColdest() const {
  return chapter().current() == ProgressType::Std && record().gamemode_mask && record().index == COLDEST_STEP;
}

std::string Mask::NextClothFlag() const {
  for (size_t i = 0; i < list_mask_rooms.size(); ++i) {
    // Flags count from 1: the room at index 1 has "get_mask_2".
    std::string flag = Join("get_mask_", i + 1);
    if (scene().Exists(Cloth(GetObjectName(list_mask_rooms[i]))) && hints().Find(flag)) return flag;
  }
  return {};
}

// Hides the cloth behind its replacement. False when the room has no cloth, or it has been taken.
bool Mask::ResetCloth(std::string_view room, bool running) {
  if (!scene().Exists(Cloth(room)) || !scene().Exists(Replacement(room))) return false;
  obj(Cloth(room)).SetAlp(0).SetEnabled(running);
  obj(Cloth(room) + "_shadow").SetAlp(0).SetActive(running);
  obj(Replacement(room)).SetAlp(1).SetInput(false).SetActive(running);
  return true;
}

void Mask::Wait(const std::string& room) {
  constexpr double FADE = 0.9;
  // A draw of 500 gives 5.9 s hidden, then 0.9 s of fading in; the random part keeps the rooms
  // from blinking in step.
  const double hidden = FADE + platform().random().Int(400, 600) / 100.0;
  CrossFade(room, 1, hidden, FADE, [this, room] { Appear(room); });
}

void Mask::Appear(const std::string& room) {
  constexpr double SHOWN = 2, FADE = 0.3;
  CrossFade(room, 0, SHOWN, FADE, [this, room] { Wait(room); });
}

// After the hold, the cloth fades to `alp` and its replacement the other way.
void Mask::CrossFade(const std::string& room, double alp, double hold, double fade, Callback on_end) {
  const auto keys = [=](double to) {
    return std::vector<platform::Key>{{0, 1 - to}, {hold, 1 - to}, {hold + fade, to}};
  };
  obj(Replacement(room)).Animate(Prop::Alp, keys(1 - alp));
  obj(Cloth(room) + "_shadow").Animate(Prop::Alp, keys(alp));
  // Only the cloth's animation carries the callback, so the cycle goes on once, not three times.
  obj(Cloth(room)).Animate(Prop::Alp, keys(alp), std::move(on_end));
}

void Mask::CountCloth(const std::string& cloth) {
  if (Holds(record().found, cloth)) return;
  record().found.push_back(cloth);
  MorphRecord& morph = state().morph;
  // Checked apart from the mask's own list, which MaskInit can clear: a cloth already in the
  // collection isn't counted twice.
  if (Holds(morph.objects_name, cloth)) return;
  morph.objects_name.push_back(cloth);
  ++morph.objects_count;
  achievements().CountGetMorphCollect();
}

}  // namespace common_impl
