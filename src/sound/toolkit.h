#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>

#include "sound/recipe.h"

namespace sound {

class Chance;

// How one source sounds: the toolkit's instrument or an oscillator of our own, played note by note. Each source's
// maker in the toolkit's module makes its own.
class Body {
 public:
  virtual ~Body() = default;
  // The pitch is within the range that every model takes, and the strength from 0 to 1.
  virtual void NoteOn(double pitch, double strength) = 0;
  virtual void NoteOff() {}
  // Ends at once what still rings inside, once the render's release has faded a note let go out of hearing.
  virtual void Hush() {}
  virtual void SetPitch(double /*pitch*/) {}
  virtual double Tick() = 0;

  double gain = 1;  // evens out how loud the models come
};

// The room that a recipe's sound rings in.
class Reverb {
 public:
  virtual ~Reverb() = default;
  // Runs the interleaved stereo of `samples` values through the room, in place: `room` is its size and `amount` how
  // much of it is heard, both from 0 to 1.
  virtual void Add(double room, double amount, float* stereo, size_t samples) = 0;
};

// What the toolkit could not make, as a model whose wave tables are missing, or the module that was not found.
class ToolkitError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The synthesis toolkit's models live in a module of the program's own, which links the toolkit and is opened at the
// first render: a start that renders nothing neither loads the toolkit nor the many libraries that it brings. Its
// objects register themselves in a list of the whole process, so make and end them only while holding ToolkitLock().
struct Toolkit {
  void (*set_up)() = nullptr;  // the toolkit's settings for the whole process; makes them once
  std::unique_ptr<Body> (*make_body)(const Layer& layer, Chance& chance) = nullptr;
  std::unique_ptr<Reverb> (*make_reverb)() = nullptr;
};

// The module's file, found beside the program's other libraries, and its one function, which gives its Toolkit.
inline constexpr const char* TOOLKIT_MODULE = "hidden-trail-toolkit.so";
inline constexpr const char* TOOLKIT_ENTRY = "HiddenTrailToolkit";
using ToolkitEntry = const Toolkit*();

// Opens the module if need be. Throws ToolkitError, with the reason, when it cannot be opened.
const Toolkit& OpenToolkit();

}  // namespace sound
