#include "shared/app.h"

#include <array>
#include <tuple>
#include <utility>

#include "platform/debug_log.h"
#include "platform/messages.h"
#include "platform/module_loader.h"
#include "platform/phone_bridge.h"
#include "platform/pointer_input.h"
#include "platform/profile_store.h"
#include "platform/string_table.h"
#include "shared/audio.h"
#include "shared/chapter_loader.h"
#include "shared/core.h"
#include "shared/core_messages.h"
#include "shared/dialogs/options_dialog.h"
#include "shared/interface/interface.h"
#include "shared/level.h"
#include "shared/menu_level.h"
#include "shared/profiles.h"
#include "shared/storage_warning.h"

namespace {

// The game's texts, in the order in which they are loaded.
constexpr std::array<std::string_view, 3> STRING_TABLES = {"assets/strings", "assets/strings_ce", "assets/strings_scr"};

// Makes `to` equal to `from` while copying only the entries that differ. Between two checkpoints few flags change,
// and a late save holds hundreds of them, so a plain copy would rebuild every entry for a found object or two.
// True when any differed.
bool CopyChangedEntries(const ByName<ProgressEntry>& from, ByName<ProgressEntry>& to) {
  bool changed = false;
  auto kept = to.begin();
  for (const auto& [name, entry] : from) {
    if (kept == to.end() || kept->first != name) {
      while (kept != to.end() && kept->first < name) {
        kept = to.erase(kept);
        changed = true;
      }
      if (kept == to.end() || kept->first != name) {
        to.emplace_hint(kept, name, entry);
        changed = true;
        continue;
      }
    }
    if (!(kept->second == entry)) {
      kept->second = entry;
      changed = true;
    }
    ++kept;
  }
  changed = changed || kept != to.end();
  to.erase(kept, to.end());
  return changed;
}

// Makes `to` equal to `from`, and tells whether anything differed. The flags are set aside on both sides for the copy
// of the rest, made only when it differs, and then brought up to date in place.
bool CatchUp(ProfileState& from, ProfileState& to) {
  std::array<ByName<ProgressEntry>, std::tuple_size_v<decltype(ProgressSlots::slots)>> live, kept;
  for (size_t i = 0; i < live.size(); ++i) {
    live[i] = std::move(from.progress.slots[i].flags);
    kept[i] = std::move(to.progress.slots[i].flags);
  }
  bool changed = !(to == from);
  if (changed) to = from;
  for (size_t i = 0; i < live.size(); ++i) {
    changed = CopyChangedEntries(live[i], kept[i]) || changed;
    from.progress.slots[i].flags = std::move(live[i]);
    to.progress.slots[i].flags = std::move(kept[i]);
  }
  return changed;
}

}  // namespace

App::App(platform::Platform& platform, LevelCatalog levels, LevelPartsMaker parts, StoryChapters stories)
    : platform_(platform),
      levels_(std::move(levels)),
      make_parts_(std::move(parts)),
      stories_(std::move(stories)),
      storage_warning_(std::make_unique<common::StorageWarning>(platform)) {
  ReplaceState(common::NewProfileState(), "");
  // The texts and the shared art are read while the window opens, and taken when first needed.
  platform_.strings().ReadAhead(STRING_TABLES);
  platform_.loader().ReadSharedArtAhead();
  platform::MessageBus& bus = platform_.bus();
  subscriptions_ = {
      bus.Subscribe<platform::ApplicationClosing>([this](const auto&) { OnClosing(); }),
      bus.Subscribe<platform::ScriptError>([this](const auto& error) { OnScriptError(error.what); }),
      bus.Subscribe<platform::ExpansionCompleted>([this](const auto&) {
        if (!level_) platform_.loader().SwitchLevel({});
      }),
  };
}

App::~App() = default;

void App::Start(const platform::LevelRequest& request) {
  for (const std::string_view table : STRING_TABLES) {
    platform_.strings().Load(table);
  }
  platform_.loader().LoadTree("assets/shared/mod_common");
  if (WaitsForExpansionData()) return;

  level_ = std::make_unique<Level>(*this, make_parts_);
  messages_ = std::make_unique<common::CoreMessages>(*level_);
  messages_->SubscribeEvents();
  level_->core().Init();
  level_->StartParts();

  // The name may come from a save.
  const std::string name = request.level.empty() ? "menu" : request.level;
  if (const auto found = levels_.find(name); found != levels_.end()) {
    found->second(*level_, request.parameter);
    return;
  }
  platform_.ReportFault(Join("there is no level \"", name, "\""));
  if (name != "menu") level_->core().LevelSwitch("menu", common::FROM_GAME);
}

bool App::WaitsForExpansionData() {
  using platform::ExpansionState;
  if (platform_.info().device != platform::Device::Android) return false;
  const ExpansionState answer = platform_.phone().expansion_state();
  platform_.log().Write(Join("public.Start need_download_obb = ", platform::NameOf(answer)));
  if (answer != ExpansionState::Download && answer != ExpansionState::Error) return false;

  platform::SceneGraph& scene = platform_.scene();
  scene["spr_common_loading"].AttachTo(scene.level_layer());
  if (answer == ExpansionState::Download) {
    platform_.pointer().SetMultiTouch(false);
    platform_.bus().Send(platform::AllowLevelZoom{false});
  }
  return true;
}

void App::AfterTick() {
  if (!level_) return;
  level_->menu().AfterTick();
  if (state_touched_ && IsBetweenActions()) TakeCheckpoint();
  storage_warning_->ShowIfDue();
}

// The next level reloads the state, so saving it here is what carries it over the switch.
void App::EndLevel() {
  if (!level_) return;
  if (level_->audio().volume_fade()) level_->audio().VolumeFadingOff();
  SaveState();
  storage_warning_->LevelEnded();
  messages_.reset();
  level_.reset();
}

// The level's end follows at once, and saves.
void App::OnClosing() {
  if (!level_) return;
  const common::OptionsDialog& options = level_->dialogs().options();
  const bool in_action = options.IsOpen() ? options.interrupts_action() : !IsBetweenActions();
  if (level_->chapter().current() && in_action) AbandonAction();
  level_->core().ApplicationClose();
}

void App::OnScriptError(const std::string& what) {
  platform_.log().Write(Join("Handle_Script_Error sError = \nwhat = '", what, "'\n"));
}

void App::ReplaceState(ProfileState state, std::string owner, const std::shared_ptr<const platform::Value>& its_save) {
  state_ = std::move(state);
  owner_ = std::move(owner);
  TakeCheckpoint();
  if (its_save) {
    saved_ = its_save;
    checkpoint_saved_ = true;
  }
}

void App::SaveState() {
  const platform::CurrentProfile current = platform_.profiles().Current();
  if (owner_.empty() || current.status != platform::CurrentProfile::Status::Named || current.name != owner_) return;
  // Many saves find the state as the last one left it. Its values would then equal what the store holds from that
  // save, and the store would write nothing, unless something has happened to the file since: so they are not made.
  // The checkpoint is taken first, as closing must never go back behind a save, and tells whether anything changed.
  platform::ProfileStore& store = platform_.profiles();
  const bool changed = CatchUp(state_, checkpoint_);
  state_touched_ = false;
  if (changed || !checkpoint_saved_ || !store.HoldsAlready(saved_.lock())) {
    saved_.reset();
    checkpoint_saved_ = false;
    // Once the store has taken the save, what it holds is equal to it, whether or not it kept an equal one of its own.
    if (store.Save(platform::ToValue(state_))) {
      saved_ = store.LoadShared();
      checkpoint_saved_ = true;
    }
  }
}

bool App::IsBetweenActions() const {
  const auto* button = level_->ui().Find<Widget>(InterfaceWidget::BtnMenu);
  platform::PointerInput& pointer = platform_.pointer();
  if (!button || pointer.dragged().Exists()) return false;
  // The box of a won search covers the button, and locks the input while it opens, until it is pressed. By then the
  // win is marked and the room to go on in is set, so a load rebuilds what the press would have done, as it does for
  // any finished flag.
  if (level_->ui().IsDialogHoWaiting()) return true;
  if (level_->ui().IsInputLocked()) return false;
  for (Obj hit = pointer.ObjectAt(level_->obj("obj_int_button_menu").ScreenPos()); hit.Exists(); hit = hit.parent()) {
    if (hit == button->root()) return true;
  }
  return false;
}

void App::AbandonAction() {
  checkpoint_.gamemode = state_.gamemode;
  checkpoint_.gamemode_custom = state_.gamemode_custom;
  checkpoint_saved_ = false;
  state_ = checkpoint_;
}

void App::TakeCheckpoint() {
  if (CatchUp(state_, checkpoint_)) checkpoint_saved_ = false;
  state_touched_ = false;
}
