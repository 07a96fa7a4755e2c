/*
 * Opens the library once, whichever thread asks first, and looks up symbols in it; a failed open
 * is remembered with its reason, not tried again.
 */
#include "platform/late_library.h"

#include <dlfcn.h>

namespace platform {

bool LateLibrary::Open() {
  std::call_once(opening_, [this] {
    handle_ = dlopen(file_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) error_ = dlerror();
  });
  return handle_ != nullptr;
}

void* LateLibrary::Symbol(const char* name) {
  if (!Open()) throw std::runtime_error("cannot open " + file_ + ": " + error_);
  dlerror();
  void* symbol = dlsym(handle_, name);
  if (!symbol) throw std::runtime_error(file_ + " has no " + name);
  return symbol;
}

}  // namespace platform
