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
void CopyChangedEntries(const ByName<ProgressEntry>& from, ByName<ProgressEntry>& to) {
  auto kept = to.begin();
  for (const auto& [name, entry] : from) {
    if (kept == to.end() || kept->first != name) {
      while (kept != to.end() && kept->first < name) kept = to.erase(kept);
      if (kept == to.end() || kept->first != name) {
        to.emplace_hint(kept, name, entry);
        continue;
      }
    }
    if (!(kept->second == entry)) kept->second = entry;
    ++kept;
  }
  to.erase(kept, to.end());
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

void App::ReplaceState(ProfileState state, std::string owner) {
  state_ = std::move(state);
  owner_ = std::move(owner);
  TakeCheckpoint();
}

void App::SaveState() {
  const platform::CurrentProfile current = platform_.profiles().Current();
  if (owner_.empty() || current.status != platform::CurrentProfile::Status::Named || current.name != owner_) return;
  platform_.profiles().Save(platform::ToValue(state_));
  TakeCheckpoint();  // closing must never go back behind a save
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
  state_ = checkpoint_;
}

void App::TakeCheckpoint() {
  // The flags are set aside on both sides for the plain copy of the rest, and then brought up to date in place.
  std::array<ByName<ProgressEntry>, std::tuple_size_v<decltype(ProgressSlots::slots)>> live, kept;
  for (size_t i = 0; i < live.size(); ++i) {
    live[i] = std::move(state_.progress.slots[i].flags);
    kept[i] = std::move(checkpoint_.progress.slots[i].flags);
  }
  checkpoint_ = state_;
  for (size_t i = 0; i < live.size(); ++i) {
    CopyChangedEntries(live[i], kept[i]);
    state_.progress.slots[i].flags = std::move(live[i]);
    checkpoint_.progress.slots[i].flags = std::move(kept[i]);
  }
  state_touched_ = false;
}
