#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A data file that cannot be used. Reads "file:line: reason".
class LoadError : public std::runtime_error {
 public:
  LoadError(const std::string& file, int line, const std::string& reason)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + reason) {}
};

}  // namespace platform
