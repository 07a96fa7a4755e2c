#include "platform/settings_store.h"

#include <algorithm>

#include "platform/fields.h"
#include "platform/stored_file.h"

namespace platform {

namespace {

bool InRange(const Settings& settings) {
  return settings.gamma >= MIN_GAMMA && settings.gamma <= MAX_GAMMA &&
         std::ranges::all_of(settings.volumes, [](double volume) { return volume >= 0 && volume <= 1; });
}

}  // namespace

SettingsStore::SettingsStore(Platform& platform, const std::filesystem::path& folder)
    : platform_(platform), file_(folder / "settings.json") {
  const StoredFile stored = ReadStoredFile(file_);
  if (stored.status == StoredFile::Status::Missing) return;
  damaged_ = stored.status != StoredFile::Status::Read || !FromValue(stored.data, values_) || !InRange(values_);
  if (damaged_) values_ = {};
  stored_ = values_;
}

bool SettingsStore::Save() {
  if (values_ == stored_) return true;
  if (damaged_ && !SetAside(platform_, file_)) return false;
  damaged_ = false;
  if (!WriteStoredFile(platform_, file_, ToValue(values_))) return false;
  stored_ = values_;
  return true;
}

}  // namespace platform
