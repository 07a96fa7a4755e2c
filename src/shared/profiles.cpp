/*
 * Makes a stored profile current and brings the state in memory into line with it. ProfileSet and
 * the start-up both lead to ProfileCheck, which puts defaults in memory first, lets Load replace
 * them with what the save reader could make of the save, and chooses a notice by the outcome. The
 * state goes to the app together with its owner's name, where an empty name means nobody, so the
 * owner has to be set before a profile's state is saved.
 */
#include "shared/profiles.h"

#include "platform/profile_store.h"
#include "platform/settings_store.h"
#include "shared/app.h"
#include "shared/core.h"
#include "shared/dialogs/add_profile_dialog.h"
#include "shared/dialogs/dialogs.h"
#include "shared/save_reader.h"

namespace common {

namespace {

using Status = platform::CurrentProfile::Status;

ProgressSlot NewSlot(ProgressType type) {
  static constexpr std::array FIRST_CHAPTERS{"level1", "levelext", "levelscr"};
  // The enumerator's value is the index, so the array has to keep the enumeration's order and hold
  // an entry for each story.
  return {.common = {.chapter = FIRST_CHAPTERS[static_cast<size_t>(type)]}};
}

}  // namespace

ProfileState NewProfileState() {
  ProfileState state;
  for (const auto type : {ProgressType::Std, ProgressType::Ext, ProgressType::Scr})
    state.progress[type] = NewSlot(type);
  return state;
}

std::string ProfileNameTrim(std::string_view name) {
  const size_t first = name.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  // "  Ann B " has its first other character at 2 and its last at 6, so 6 - 2 + 1 = 5 characters
  // remain: "Ann B". Inner blanks stay, and so do tabs.
  return std::string(name.substr(first, name.find_last_not_of(' ') - first + 1));
}

void Profiles::ProfileInit() { ResetState(""); }

ProfileState Profiles::Fresh() {
  ProfileState fresh = NewProfileState();
  fresh.project = core().project();
  return fresh;
}

void Profiles::ResetState(std::string owner) {
  core().LogTrace("[ - ] Инициализация глобальных переменных.");
  app().ReplaceState(Fresh(), std::move(owner));
}

platform::Value Profiles::NewSave() { return platform::ToValue(Fresh()); }

void Profiles::ProgressReset(ProgressType type) {
  ProgressSlot fresh = NewSlot(type);
  // Has to be copied before the slot is replaced below, which drops the flags, the chapter and all
  // else that the story had gathered.
  fresh.common.gamewin = state().progress[type].common.gamewin;
  state().progress[type] = std::move(fresh);
  state().inventory_autohide = false;
}

void Profiles::ProfileSet(std::string_view name) {
  core().LogTrace("[ - ] Установка профиля: профиль установлен.");
  platform().profiles().Select(name);
  ProfileCheck();
}

void Profiles::ProfileSetFresh(std::string_view name) {
  core().LogTrace("[ - ] Установка профиля: профиль установлен.");
  platform().profiles().Select(name);
  ResetState(std::string(name));
  Save();
}

void Profiles::ProfileCheck() {
  core().LogTrace("[ - ] Проверка профилей.");
  const platform::CurrentProfile current = platform().profiles().Current();
  // Comes before any outcome is known, so that no return below leaves the previous profile's
  // progress in memory. With a damaged list or no profiles the defaults belong to nobody.
  ResetState(current.status == Status::Named ? current.name : "");
  switch (current.status) {
    case Status::DamagedList:
      core().LogTrace("[ - ] Проверка профилей: < profile_list > поврежден.");
      dialogs().ShowNotice("corruptlist");
      return;
    case Status::NoProfiles:
      core().LogTrace("[ - ] Проверка профилей: нет профилей.");
      // No profile can be made without the folder: the player, told so at the start, plays for nobody.
      if (!platform().folders().ours()) return;
      dialogs().addprofile().Open(DialogFrom::Centre);
      return;
    case Status::Named:
      core().LogTrace("[ - ] Проверка профилей: существуют.");
      break;
  }
  const LoadOutcome outcome = Load();
  // Load has left the state alone in both cases, so the Save below stores the defaults set above
  // under this profile's name.
  if (outcome == LoadOutcome::Unreadable || outcome == LoadOutcome::Missing) {
    core().LogTrace("[ - ] Проверка профилей: текущий поврежден.");
    dialogs().ShowNotice(outcome == LoadOutcome::Unreadable ? "corrupt" : "corruptmissing", DialogFrom::Centre,
                         current.name);
    Save();  // the store keeps the unreadable file first; and so either is told only once
    return;
  }
  core().LogTrace("[ - ] Проверка профилей: текущий загружен, установка режима игры.");
  core().UpdateGameMode();
  core().UpdatePerformanceMode();
  if (outcome == LoadOutcome::Mended || outcome == LoadOutcome::Foreign) {
    dialogs().ShowNotice(outcome == LoadOutcome::Mended ? "corruptpart" : "corruptowner", DialogFrom::Centre,
                         current.name, platform().profiles().LoadedOwner());
    Save();  // and so it is told only once
    return;
  }
  TellUnsaved();
}

// Told once the current profile is sound, as a notice replaces the one before it.
void Profiles::TellUnsaved() {
  const std::vector<std::string> unsaved = platform().profiles().TakeUnsaved(NewSave());
  if (unsaved.empty()) return;
  std::string names;
  for (const std::string& name : unsaved) names += (names.empty() ? "" : ", ") + name;
  dialogs().ShowNotice("unsaved", DialogFrom::Centre, names);
}

void Profiles::StartUpCheck() {
  if (!platform().settings().TakeDamageReport()) return ProfileCheck();
  ProfileInit();  // for nobody until the check, as the answer is awaited
  dialogs().ShowNotice("corruptsettings");
}

void Profiles::SettingsTold() {
  platform().settings().Save();
  ProfileCheck();
}

LoadOutcome Profiles::Load() {
  platform::ProfileStore& store = platform().profiles();
  const std::shared_ptr<const platform::Value> saved = store.LoadShared();
  if (!saved) {
    return store.LoadedIntegrity() == platform::Integrity::Damaged ? LoadOutcome::Unreadable : LoadOutcome::Missing;
  }
  std::optional<SaveReading> reading = app().save_reader().Read(saved, store.LoadedIntegrity(), app());
  if (!reading) {
    store.RejectSave();
    return LoadOutcome::Unreadable;
  }
  if (!reading->whole) store.KeepBeforeReplacing();
  const platform::CurrentProfile current = store.Current();
  // The reader returned a copy, so moving the state out leaves the reading that it keeps intact.
  // The save object goes along only when the state equals it value for value: an intact save that
  // lacks a newer field is whole but not exact, and passes null.
  app().ReplaceState(std::move(reading->state), current.status == Status::Named ? current.name : "",
                     reading->exact ? saved : nullptr);
  // Tested before wholeness, so a save that is both another profile's and mended counts as Foreign
  // and brings only the notice about its owner.
  if (!store.LoadedOwner().empty()) return LoadOutcome::Foreign;
  return reading->whole ? LoadOutcome::Whole : LoadOutcome::Mended;
}

void Profiles::Save() { app().SaveState(); }

}  // namespace common
