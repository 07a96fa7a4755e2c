#pragma once

#include <memory>

#include "sound/filter.h"
#include "sound/recipe.h"

namespace sound {

class Body;  // how the layer's source sounds, made by the toolkit's module (toolkit.h)
class Chance;

// One instrument of the synthesis toolkit behind a layer, played note by note.
class Model {
 public:
  // Makes and ends the toolkit's objects, which register themselves in a list of the whole process: call both only
  // while holding ToolkitLock().
  Model(const Layer& layer, Chance& chance);
  ~Model();
  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;

  void NoteOn(double pitch, double strength);
  void NoteOff();
  // Ends at once what still rings inside, once the render's release has faded a note let go out of hearing.
  void Hush();
  void SetPitch(double pitch);
  double Tick();

 private:
  bool radiates_;  // a body, whose push on the air goes through radiation_
  Filters radiation_;
  std::unique_ptr<Body> body_;
};

// Held while toolkit objects are made or destroyed, and while the process-wide settings are first made.
class ToolkitLock {
 public:
  ToolkitLock();
  ~ToolkitLock();
  ToolkitLock(const ToolkitLock&) = delete;
  ToolkitLock& operator=(const ToolkitLock&) = delete;
};

// Seeds the generator that the toolkit draws its noise from, on this thread only, and ignores the toolkit's own
// seeding with the clock meanwhile: each render then gives the same samples on any thread.
void SeedToolkit(uint32_t seed);
void UnseedToolkit();

}  // namespace sound
