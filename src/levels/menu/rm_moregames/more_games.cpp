/*
 * Init wires the page up once, and from then on it runs on callbacks. A press on a picture opens
 * the sub-room of its slot, while the slot's button goes through ChangeURL to the configured link.
 * PreOpen starts the ambience and Close stops it by the same path.
 */
#include "levels/menu/rm_moregames/more_games.h"

#include "platform/game_config.h"
#include "platform/os_services.h"
#include "shared/audio.h"
#include "shared/event_queue.h"
#include "shared/navigation.h"

namespace menu {

namespace {

constexpr size_t SLOTS = 12;
constexpr double GLOW_ALPHA = 0.8;
constexpr const char* AMBIENCE = "common/audio/aud_more_games_env";
constexpr const char* PERFORMANCE_EVENT = "update_performance_mode_moregames";

}  // namespace

void MoreGames::Init() {
  obj("spr_moregames_light").AnimateLooped(Prop::Alp, {{0, 0.5}, {1.5, 1}, {2.3, 0.4}, {3, 0.7}, {3.6, 0.5}});
  for (size_t slot = 1; slot <= SLOTS; ++slot) {
    BindButton(Join("btn_moregames_button_kd", slot), Join("spr_moregames_button_kd", slot, "_focus"),
               [this, slot] { ChangeURL(slot); }, {.brightest = GLOW_ALPHA});
    const Obj picture = obj(Join("obj_moregames_game", slot));
    picture.OnPress([this, slot] { navigation().GotoSubRoom(Join("zz_kd", slot), {.frame = FrameKind::Under}); });
    BindCursor(picture, platform::Cursor::Loupe);
  }
  BindButton("spr_moregames_button_main_menu", "spr_moregames_button_main_menu_focus",
             [this] { navigation().GotoRoom("rm_menu"); }, {.brightest = GLOW_ALPHA});
  FreezeWhenReduced(PERFORMANCE_EVENT, "spr_moregames_light", name());
}

void MoreGames::PreOpen() {
  // Raises the event that Init handed to FreezeWhenReduced for the light.
  events().CallEventHandler(PERFORMANCE_EVENT);
  audio().EnvPlay({AMBIENCE}, AMBIENCE_FADE);
}

void MoreGames::Close() { audio().StopAudio(AudioCategory::Env, AMBIENCE, AMBIENCE_FADE); }

void MoreGames::ChangeURL(size_t slot) {
  const std::vector<platform::GameLink>& links = platform().config().more_games;
  // Slots count from 1 and the list from 0: with five links, slot 5 reads links[4] and slot 6
  // returns. With no links at all, no button does anything.
  if (slot > links.size()) return;
  const platform::GameLink& link = links[slot - 1];
  const std::string& address = platform().info().device == platform::Device::Mac ? link.mac : link.other;
  if (!address.empty()) platform().os().OpenUrl(address);
}

}  // namespace menu
