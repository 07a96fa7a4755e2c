#pragma once

#include <mutex>
#include <stdexcept>
#include <string>

namespace platform {

// A shared library that the program is not linked with, opened the first time that one of its functions is wanted: a
// start that never needs it neither waits for it nor for the libraries that it brings. It stays open to the end.
class LateLibrary {
 public:
  // `file` is the library's name as the system's loader knows it, with its major version, such as "libz.so.1".
  explicit LateLibrary(std::string file) : file_(std::move(file)) {}
  LateLibrary(const LateLibrary&) = delete;
  LateLibrary& operator=(const LateLibrary&) = delete;

  // Whether the library could be opened; opens it if need be. From any thread.
  bool Open();
  // Why it could not be, once Open has said so.
  const std::string& error() const { return error_; }

  // The library's function of that name, declared as `Function`. Throws std::runtime_error when the library cannot be
  // opened or lacks it.
  template <typename Function>
  Function* Find(const char* name) {
    return reinterpret_cast<Function*>(Symbol(name));
  }
  // The same, into a pointer of the function's type, as a table of a library's functions holds them.
  template <typename Function>
  void Find(Function*& function, const char* name) {
    function = Find<Function>(name);
  }

 private:
  void* Symbol(const char* name);

  std::string file_;
  std::once_flag opening_;
  void* handle_ = nullptr;
  std::string error_;
};

}  // namespace platform

// The members of a table of a late library's functions, each named once in a list of the table's own:
//
//   #define METER_FUNCTIONS(FUNCTION) FUNCTION(init, meter_init) FUNCTION(destroy, meter_destroy)
//   struct Meter {
//     LATE_LIBRARY_TABLE(Meter, METER_FUNCTIONS)
//   };
//   #undef METER_FUNCTIONS
//
// gives Meter a member `init` of the type of the header's `meter_init`, and so on down the list, all null in a
// `Meter()`, and a constructor `Meter(library)` that looks up "meter_init" into `init`, then "meter_destroy": the first
// that the library lacks throws as Find does. The list is wanted only there, so it is undefined after the table.
#define LATE_LIBRARY_TABLE(Table, FUNCTIONS) \
  FUNCTIONS(LATE_LIBRARY_MEMBER)             \
  Table() = default;                         \
  explicit Table(::platform::LateLibrary& late_library) { FUNCTIONS(LATE_LIBRARY_LOOKUP) }
#define LATE_LIBRARY_MEMBER(member, symbol) decltype(&symbol) member = nullptr;
#define LATE_LIBRARY_LOOKUP(member, symbol) late_library.Find(member, #symbol);
