#include "platform/settings_store.h"

#include <algorithm>

#include "platform/fields.h"
#include "platform/platform.h"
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
  const bool readable =
      stored.status == StoredFile::Status::Read && FromValue(stored.data, values_) && InRange(values_);
  if (!readable) values_ = {};
  // As with a save, what can be read of a file that is not as it was written is used. A file with a sum that holds
  // anything but settings, a save put in its place say, is not the one that was written here.
  const bool foreign =
      stored.integrity == Integrity::Intact && (!stored.name.empty() || ToValue(values_) != stored.data);
  damaged_ = !readable || stored.integrity == Integrity::Damaged || foreign;
  report_due_ = damaged_;
  stored_ = values_;
}

SettingsStore::~SettingsStore() {
  if (writer_) writer_->WaitForAll();
}

bool SettingsStore::Save() {
  const bool failed = ticket_ != 0 && writer_->ProgressOf(file_, ticket_) == FileWriter::Progress::Failed;
  if (values_ == stored_ && !failed && !damaged_) return true;
  // Nothing has been handed over while the damaged file is still in its place.
  if (damaged_ && !KeepCopy(platform_, file_)) return false;
  damaged_ = false;
  if (!writer_) writer_ = &platform_.writer();
  ticket_ = writer_->Put(file_, std::make_shared<const Value>(ToValue(values_)));
  stored_ = values_;
  return true;
}

}  // namespace platform
