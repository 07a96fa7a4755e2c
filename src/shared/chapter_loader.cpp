/*
 * Turns a chapter's tables into live locations and puts the saved game back into them. LevelLoad
 * makes the locations first, so that their scene files can be read ahead in one batch, then adds,
 * loads and inits them one by one. The flags in the save are queued after those Inits and before
 * the chapter's rooms run their Load. A developer key, stored beforehand under its number,
 * rewrites the flags just before they are queued.
 */
#include "shared/chapter_loader.h"

#include "platform/cursor_manager.h"
#include "platform/debug_log.h"
#include "platform/module_loader.h"
#include "shared/core.h"
#include "shared/event_queue.h"
#include "shared/interface/interface.h"
#include "shared/level.h"
#include "shared/navigation.h"
#include "shared/profiles.h"
#include "shared/room_switcher.h"

namespace common {

void ChapterLoader::LevelLoad(ChapterTables tables, const std::optional<std::string>& key) {
  // Comes first, because name() reads the level out of tables_ and the paths below are built from
  // it. The flags are appended to progress_names_, not replaced, so the method counts on an empty
  // list.
  tables_ = std::move(tables);
  for (const ProgressRule& rule : tables_.progress_names_room) progress_names_.push_back(rule.flag);

  std::unique_ptr<Location> inventory = tables_.inventory ? tables_.inventory(level()) : nullptr;
  std::vector<Unloaded> rooms = MakeLocations(name(), tables_.rooms);
  std::vector<Unloaded> menu_rooms = MakeLocations("menu", tables_.menu_rooms);
  std::vector<std::string> paths;
  // The inventory's file lies in the level's own folder, as in "assets/levels/ab/mod_ab_inv",
  // without a folder per module. Its path goes in first, which is what paths.front() relies on
  // below.
  if (inventory) paths.push_back(Join("assets/levels/", name(), "/mod_", inventory->name()));
  for (const Unloaded& room : rooms) paths.push_back(room.path);
  for (const Unloaded& room : menu_rooms) paths.push_back(room.path);
  platform().loader().ReadAhead(paths);

  if (inventory) {
    inventory_ = &level().AddLocation(std::move(inventory));
    inventory_->LoadTree(paths.front());
    inventory_->Init();
  }
  room_names_ = LoadLocations(std::move(rooms));
  // The names are dropped here: menu pages stay out of room_names_, so they get neither the Load
  // below nor a row in the cheat panel's room list.
  LoadLocations(std::move(menu_rooms));

  // Without the folder the player plays for nobody, and the state in memory carries the play over the switch.
  if (const LoadOutcome outcome = profiles().Load(); outcome == LoadOutcome::Whole || outcome == LoadOutcome::Mended ||
                                                     outcome == LoadOutcome::Foreign || !platform().folders().ours()) {
    RestoreProgress(key);
  } else {
    platform().log().Write("FATAL ERROR!!! Save doesn't exist!");
  }
  current_ = tables_.type;

  // By now the locations are all in the level, so a Load can look up a room that stands later in
  // the table. FindLocation gets only names that LoadLocations has just added.
  for (const std::string& room_name : room_names_) level().FindLocation(room_name)->Load();
  platform().cursors().Set(platform::Cursor::Default);
  room().SetAutosave(true);
  navigation().GotoStartRoom(tables_.start_room);
  core().CheaterReset();
}

std::vector<std::string> ChapterLoader::LoadLocations(std::string_view level_name,
                                                      std::span<const LocationFactory> factories) {
  std::vector<Unloaded> locations = MakeLocations(level_name, factories);
  std::vector<std::string> paths;
  for (const Unloaded& location : locations) paths.push_back(location.path);
  platform().loader().ReadAhead(paths);
  return LoadLocations(std::move(locations));
}

// Made, but not yet known to the level: a constructor only remembers the level, so making them all first changes
// nothing that an Init could see.
std::vector<ChapterLoader::Unloaded> ChapterLoader::MakeLocations(std::string_view level_name,
                                                                  std::span<const LocationFactory> factories) {
  std::vector<Unloaded> made;
  for (const LocationFactory& make : factories) {
    std::unique_ptr<Location> location = make(level());
    const std::string& module = location->name();
    // Level "ab" and module "rm_hall" give "assets/levels/ab/rm_hall/mod_hall": the folder keeps
    // the prefix, the file does without it.
    std::string path = Join("assets/levels/", level_name, "/", module, "/mod_", GetObjectName(module));
    made.push_back({std::move(location), std::move(path)});
  }
  return made;
}

std::vector<std::string> ChapterLoader::LoadLocations(std::vector<Unloaded> locations) {
  std::vector<std::string> names;
  for (Unloaded& unloaded : locations) {
    Location& location = level().AddLocation(std::move(unloaded.location));
    names.push_back(location.name());
    room().Define(location.LoadTree(unloaded.path));
    // Runs before the next location is added, so an Init finds the locations ahead of it in the
    // table but not those behind it.
    location.Init();
  }
  return names;
}

void ChapterLoader::RestoreProgress(const std::optional<std::string>& key) {
  core().UpdateGameMode();
  state().currentprogress = tables_.type;
  state().current_slot().common.chapter = name();
  ui().InventoryAutoHideLoad();
  ui().ButtonHintReload(state().current_slot().common.hinttimer);

  // Has to precede the loop below, which reads the flags that ResetChapter writes. A number
  // without a stored key leaves the save as it is.
  if (const auto found = cheater_key_f_.find(key.value_or("")); found != cheater_key_f_.end()) {
    ResetChapter(found->second);
  }
  for (const std::string& flag : progress_names_) {
    const ProgressEntry& entry = state().current_slot().flags[flag];
    // A flag that was started but not finished is queued too. Going through progress_names_ keeps
    // the queue in story order.
    if (entry.done || entry.start) events().AddSubscribersToQueue(flag);
  }
}

void ChapterLoader::ResetChapter(const CheaterKey& key) {
  ProgressSlot& slot = state().current_slot();
  slot.common.currentroom = key.startroom;
  // With flags a, b, c and `prg_elem` b, a becomes done while b and c are cleared. An empty
  // `prg_elem` clears them all, and one that is not in the table leaves them all done.
  bool done = !key.prg_elem.empty();
  for (const std::string& flag : progress_names_) {
    if (flag == key.prg_elem) done = false;
    slot.flags[flag] = {.done = done, .start = done};
  }
}

void ChapterLoader::SetCheaterKeyF(int number, CheaterKey key) { cheater_key_f_[Join(number)] = std::move(key); }

const CheaterKey* ChapterLoader::FindCheaterKey(int number) const {
  const auto found = cheater_key_f_.find(Join(number));
  return found == cheater_key_f_.end() ? nullptr : &found->second;
}

}  // namespace common
