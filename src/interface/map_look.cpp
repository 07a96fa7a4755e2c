#include "interface/map_look.h"

#include <algorithm>
#include <array>

#include "levels/common/bonus_rooms.h"
#include "platform/cursor_manager.h"
#include "shared/audio.h"
#include "shared/interface/interface.h"
#include "shared/interface/map_shell.h"
#include "shared/modes.h"
#include "shared/navigation.h"
#include "shared/room_switcher.h"

namespace {

constexpr int SCREEN_COUNT = 6;
// The part of the story each screen belongs to. A part told on two screens shows them side by side, so that every room
// of it that has been visited can be travelled to, whichever of the two the player stands on.
constexpr std::array<int, SCREEN_COUNT> SCREEN_PART = {1, 2, 2, 3, 3, 4};
constexpr double SHOW_ANIM_TIME = 0.3;
constexpr double POPUP_TIME = 0.2;
constexpr Vec2 POPUP_OFFSET{100, -75};
constexpr double POPUP_MIN_X = -512;
constexpr double POPUP_MAX_X = 420;
constexpr double POPUP_MIN_Y = -180;

void StartIdleAnimation(const Obj& sprite) {
  const double y = sprite.pos().y;
  sprite.AnimateLooped(Prop::PosY, {{0, y}, {1, y - 2}, {2, y + 2}, {3, y}});
  sprite.AnimateLooped(PropXy::Scale, {{0, {1, 1}}, {1, {1.05, 1.05}}, {2, {0.95, 0.95}}, {3, {1, 1}}});
}

}  // namespace

MapLookImpl::MapLookImpl(MapShell& base) : WithLogic(base), base_(base) {
  const std::vector<const char*> screens[SCREEN_COUNT] = {
      {"psychologistsstudy", "starroom_solar", "hill", "yard", "entrancehall", "centralhall", "study", "backyards",
       "tower"},
      {"psychologiststudy_2", "parking"},
      {"hallway", "outskirtshouse", "kitchen", "nursery"},
      {"infrontoflaboratory"},
      {"yard_3", "warehouse", "secondfloor_3", "basement", "samplesstorage", "mainlaboratory"},
      {"psychologiststudy_4", "hill_4", "yard_4", "entrancehall_4", "centralhall_4", "planetarium", "researchcenter",
       "scientiststudy_4", "hallofmindpower"},
  };
  for (int screen = 1; screen <= SCREEN_COUNT; ++screen) {
    for (const char* name : screens[screen - 1]) rooms_.push_back({name, screen});
  }
  // The story is told from these two, and only the story leads back to them.
  for (const char* name : {"psychologistsstudy", "psychologiststudy_4"}) Find(name)->visit = Find(name)->lock = true;
}

void MapLookImpl::Init() {
  for (const MapRoomEntry& entry : rooms_) BindRoom(entry);
  BindButtons();
  StartIdleAnimation(obj("obj_map_marker_player_here"));
  StartIdleAnimation(obj("spr_int_map_1_screen_1_back_inactive"));
}

void MapLookImpl::BindRoom(const MapRoomEntry& entry) {
  const auto enter = [this, &entry] {
    ui().ButtonMouseEnterAnim(Piece("spr_", entry, "_focus"));
    ShowPopup(entry);
  };
  const auto leave = [this, &entry] {
    ui().ButtonMouseLeaveAnim(Piece("spr_", entry, "_focus"));
    HidePopup();
  };
  Piece("obj_", entry, "_marker").OnPress([this, &entry] { Travel(entry); }).OnHover(enter, leave);
  // They stand still while their screen is not shown.
  for (const char* pin : {"_marker", "_marker_light", "_marker_blocked"}) StartIdleAnimation(Piece("spr_", entry, pin));
}

void MapLookImpl::BindButtons() {
  ui().BindButtonHover(obj("obj_map_btn_close").OnPress([this] { base_.Close(); }));
  obj("obj_map_back_empty_clk")
      .OnPress([this] { base_.Close(); })
      .OnHover([this] { modes().SetCursor(platform::Cursor::Down); },
               [this] { modes().SetCursor(platform::Cursor::Default); });

  const auto bind_page = [this](const char* button, const char* page) {
    ui().BindButtonHover(obj(button).OnPress([this, page] {
      audio().PlaySfx("common/audio/aud_click_menu");
      bonus_rooms().EnterBonusRm(page);
    }));
  };
  bind_page("obj_map_1_btn_collectibles_1", "rm_collectibles");
  bind_page("obj_map_1_btn_collectibles_2", "rm_collectibles2");
  bind_page("obj_map_1_btn_achievements", "rm_achievements");
}

void MapLookImpl::ShowAnim(Callback on_end) {
  base_.root().SetAlp(0).FadeTo(1, SHOW_ANIM_TIME, std::move(on_end), Ease::InOut);

  const int current = player_room_ ? player_room_->screen : 1;
  for (int screen = 1; screen <= SCREEN_COUNT; ++screen) {
    obj(Join("obj_map_1_screen_", screen)).SetLive(SCREEN_PART[screen - 1] == SCREEN_PART[current - 1]);
  }
  for (const MapRoomEntry& entry : rooms_) DrawRoom(entry);
  if (player_room_)
    obj("obj_map_marker_player_here").SetVisible(true).AttachTo(Piece("obj_", *player_room_, "_marker"));
  obj("obj_map_popup_window").StopAnimation(Prop::Alp).SetAlp(0);
}

void MapLookImpl::HideAnim(Callback on_end) {
  audio().PlaySfx("common/audio/aud_closemap");
  base_.root().FadeTo(0, SHOW_ANIM_TIME, std::move(on_end), Ease::InOut);
}

void MapLookImpl::VisitMapRoom(std::string_view name) {
  if (MapRoomEntry* entry = Find(name)) {
    entry->visit = true;
    player_room_ = entry;
    PaintRoomsAhead();
  }
}

// The pictures of the rooms that the next opening shows are painted while the map is closed, and their rooms' files
// read for them, so that it opens without a pause. The map's own frame, the drawings of the screens that it will show
// and its lines of text are painted ahead too where the pictures' budget has room, as they are large.
void MapLookImpl::PaintRoomsAhead() {
  const int part = SCREEN_PART[player_room_->screen - 1];
  std::vector<Obj> shown;
  for (const MapRoomEntry& entry : rooms_) {
    if (entry.visit && SCREEN_PART[entry.screen - 1] == part) shown.push_back(Piece("obj_", entry));
  }
  // The rooms again, for their titles; of each screen only what is not a room's.
  std::vector<Obj> look = shown;
  for (const Obj& piece : obj("obj_int_map_1").children()) {
    if (!piece.name().starts_with("obj_map_1_screen_")) look.push_back(piece);
  }
  for (int screen = 1; screen <= SCREEN_COUNT; ++screen) {
    if (SCREEN_PART[screen - 1] != part) continue;
    for (const Obj& piece : obj(Join("obj_map_1_screen_", screen)).children()) {
      if (piece.kind() != Kind::Group) look.push_back(piece);
    }
  }
  look.push_back(obj("obj_map_btn_close"));
  scene().PaintAhead(std::move(shown));
  scene().PaintAheadIfRoom(std::move(look));
}

void MapLookImpl::LockMapRoom(std::string_view name, bool lock) {
  if (MapRoomEntry* entry = Find(name)) entry->lock = lock;
}

void MapLookImpl::ActiveTaskRoom(std::string_view name, bool active) {
  if (MapRoomEntry* entry = Find(name)) entry->activ = active;
}

MapLookImpl::MapRoomEntry* MapLookImpl::Find(std::string_view name) {
  const auto found = std::ranges::find(rooms_, name, &MapRoomEntry::name);
  return found == rooms_.end() ? nullptr : &*found;
}

Obj MapLookImpl::Piece(std::string_view prefix, const MapRoomEntry& entry, std::string_view suffix) const {
  return obj(Join(prefix, "map_1_screen_", entry.screen, "_", entry.name, suffix));
}

void MapLookImpl::DrawRoom(const MapRoomEntry& entry) {
  const bool pinned = !entry.lock && read_state().gamemode != GameMode::Hardcore;
  Piece("obj_", entry).SetShown(entry.visit);
  Piece("obj_", entry, "_marker").SetShown(entry.visit).SetInput(entry.visit && !entry.lock);
  Piece("spr_", entry, "_marker").SetVisible(pinned && !entry.activ);
  Piece("spr_", entry, "_marker_light").SetVisible(pinned && entry.activ);
  Piece("spr_", entry, "_marker_blocked").SetVisible(entry.lock);
}

void MapLookImpl::ShowPopup(const MapRoomEntry& entry) {
  popup_start_ = Piece("obj_", entry, "_marker").PosIn(obj("obj_int_map_impl"));
  popup_start_.x = std::min(popup_start_.x, POPUP_MAX_X);
  const Vec2 beside = popup_start_ + POPUP_OFFSET;
  const Vec2 end{std::clamp(beside.x, POPUP_MIN_X, POPUP_MAX_X), std::max(beside.y, POPUP_MIN_Y)};

  const std::string& chapter_name = read_state().current_slot().common.chapter;
  obj("spr_map_popup_window_ico")
      .SetRes(Join("assets/interface/resources/map/layers/", chapter_name, "/rm_", entry.name, "_miniback"));
  obj("txt_map_popup_window_ico_name")
      .SetText(Join("pop_", entry.name, read_state().currentprogress == ProgressType::Ext ? "_ce" : ""));
  const Obj popup = obj("obj_map_popup_window").SetPos(popup_start_).SetScale(0).SetAlp(0);
  popup.MoveTo(end, POPUP_TIME).ScaleTo(1, POPUP_TIME).FadeTo(1, POPUP_TIME);
}

void MapLookImpl::HidePopup() {
  obj("obj_map_popup_window").MoveTo(popup_start_, POPUP_TIME).ScaleTo(0, POPUP_TIME).FadeTo(0, POPUP_TIME);
}

void MapLookImpl::Travel(const MapRoomEntry& entry) {
  audio().PlaySfx("common/audio/aud_click_menu");
  if (const std::string target = "rm_" + entry.name; room().shown() != target) navigation().GotoRoom(target);
  base_.Close();
}
