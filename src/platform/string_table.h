#pragma once

#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "platform/string_map.h"

namespace platform {

class Platform;
struct XmlElement;

// The game's texts by id.
class StringTable {
 public:
  explicit StringTable(Platform& platform);
  ~StringTable();

  // Reads every file of the table's folder, such as "assets/strings", once a run. A table without a folder is empty.
  // A bad file or an id that is used twice throws LoadError, and nothing of the table is kept.
  void Load(std::string_view table_path);
  // Begins reading the tables' files, one after another on a thread of their own, so that a Load of each, which must
  // still be called, finds them read. Load then tells the same texts and faults as it does alone.
  void ReadAhead(std::span<const std::string_view> table_paths);

  // An id without a text gives an empty one, and is noted as a fault. The empty id is no fault.
  const std::string& Get(std::string_view id) const;
  // Null for an id without a text: the way to probe on purpose.
  const std::string* Find(std::string_view id) const;
  bool Has(std::string_view id) const { return Find(id) != nullptr; }

 private:
  struct Reading;

  Platform& platform_;
  std::unique_ptr<Reading> ahead_;
  std::set<std::string, std::less<>> loaded_;
  StringMap<std::string> texts_;
};

}  // namespace platform
