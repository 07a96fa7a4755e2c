#include "shared/profiles.h"

#include "platform/profile_store.h"
#include "shared/app.h"
#include "shared/core.h"
#include "shared/dialogs/add_profile_dialog.h"
#include "shared/dialogs/dialogs.h"

namespace common {

namespace {

using Status = platform::CurrentProfile::Status;

ProgressSlot NewSlot(ProgressType type) {
  static constexpr std::array FIRST_CHAPTERS{"level1", "levelext", "levelscr"};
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
  return std::string(name.substr(first, name.find_last_not_of(' ') - first + 1));
}

void Profiles::ProfileInit() { ResetState(""); }

void Profiles::ResetState(std::string owner) {
  core().LogTrace("[ - ] Инициализация глобальных переменных.");
  ProfileState fresh = NewProfileState();
  fresh.project = core().project();
  app().ReplaceState(std::move(fresh), std::move(owner));
}

void Profiles::ProgressReset(ProgressType type) {
  ProgressSlot fresh = NewSlot(type);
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
  ResetState(current.name);
  switch (current.status) {
    case Status::DamagedList:
      core().LogTrace("[ - ] Проверка профилей: < profile_list > поврежден.");
      dialogs().ShowNotice("corrupt");
      return;
    case Status::NoProfiles:
      core().LogTrace("[ - ] Проверка профилей: нет профилей.");
      dialogs().addprofile().Open(DialogFrom::Centre);
      return;
    case Status::Named:
      core().LogTrace("[ - ] Проверка профилей: существуют.");
      break;
  }
  if (Load()) {
    core().LogTrace("[ - ] Проверка профилей: текущий загружен, установка режима игры.");
    core().UpdateGameMode();
    core().UpdatePerformanceMode();
  } else {
    core().LogTrace("[ - ] Проверка профилей: текущий поврежден.");
    dialogs().ShowNotice("corrupt");
    Save();  // the store sets the unreadable file aside first
  }
}

bool Profiles::Load() {
  platform::ProfileStore& store = platform().profiles();
  const std::optional<platform::Value> saved = store.Load();
  if (!saved) return false;
  const ProfileState fresh = NewProfileState();
  ProfileState loaded = fresh;
  const auto can_go_on = [&](ProgressType story) {
    const std::string& chapter_name = loaded.progress[story].common.chapter;
    return chapter_name == fresh.progress[story].common.chapter || app().HasChapter(chapter_name);
  };
  if (!platform::FromValue(*saved, loaded) || !can_go_on(ProgressType::Std) || !can_go_on(ProgressType::Ext) ||
      !can_go_on(ProgressType::Scr)) {
    store.RejectSave();
    return false;
  }
  app().ReplaceState(std::move(loaded), store.Current().name);
  return true;
}

void Profiles::Save() { app().SaveState(); }

}  // namespace common
