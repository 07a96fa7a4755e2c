#include "sound/model.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <mutex>
#include <string>

#include "platform/late_library.h"
#include "sound/pcm.h"
#include "sound/source.h"
#include "sound/toolkit.h"

// The toolkit's noise and grains draw on the C library's rand(). These take its place in the whole process with a
// generator of each thread's own, so that renders on several threads neither race nor disturb one another. While a
// render runs, the toolkit's own seeding from the clock is ignored.
namespace {

struct ToolkitRandom {
  uint32_t state = 1;
  bool seeded = false;
};

thread_local ToolkitRandom toolkit_random;

}  // namespace

extern "C" int rand() noexcept {
  uint32_t& state = toolkit_random.state;
  state = state * 1103515245u + 12345u;
  return static_cast<int>((state >> 1) & 0x7fffffff);
}

extern "C" void srand(unsigned seed) noexcept {
  if (!toolkit_random.seeded) toolkit_random.state = seed;
}

namespace sound {

namespace {

// The toolkit keeps a list of all its objects and two settings for the whole process. The list is guarded here;
// the settings are made once, before the first object.
std::mutex& ToolkitMutex() {
  static std::mutex mutex;
  return mutex;
}

// The toolkit's bodies give out, besides their vibration, a push that leans to one side: a plucked string starts from
// a burst of noise in its loop, which keeps what the burst leaned by for as long as the note; the plate the push of the
// blow on its mesh; a bar and a shaker that of the stick and of the grains. A body in the air sends out its vibration
// only, so their output goes through a high-pass far under any note.
constexpr double RADIATION_CUTOFF = 30;  // Hz

// The sources, each with what sets it apart. The presets are in the toolkit's order; the models that play them are in
// the toolkit's module.
const std::array<SourceKind, 16> SOURCES{{
    {.source = Source::Bar,
     .name = "bar",
     .presets = {"marimba", "vibraphone", "agogo", "wood", "reso", "wood2", "beats", "twofixed", "clump"},
     .ring = 0.8,
     .stick = true,
     .radiates = true},
    {.source = Source::Bowl, .name = "bowl", .presets = {"bar", "tuned", "glass", "bowl"}, .ring = 2.2},
    {.source = Source::Pluck, .name = "pluck", .ring = 1.2, .radiates = true},
    {.source = Source::String, .name = "string", .ring = 1.2, .radiates = true},
    {.source = Source::Bell, .name = "bell", .ring = 3.2},  // its partials fall away over four seconds
    {.source = Source::Chime, .name = "chime", .ring = 1.2},
    {.source = Source::Whistle, .name = "whistle"},
    {.source = Source::Bottle, .name = "bottle"},
    {.source = Source::Bow, .name = "bow"},
    {.source = Source::Shaker,
     .name = "shaker",
     .presets = {"maraca",  "cabasa", "sekere",   "tambourine", "sleighbells", "bamboo", "sandpaper",  "can",
                 "sticks",  "crunch", "bigrocks", "rocks",      "mug",         "penny",  "nickel",     "dime",
                 "quarter", "franc",  "peso",     "guiro",      "wrench",      "water",  "tunedbamboo"},
     .ring = 0.5,
     .radiates = true},
    {.source = Source::Plate,
     .name = "plate",
     .sizes = Sizes{.least = 2, .most = 12, .usual = 6},
     .ring = 1.2,
     .radiates = true},
    {.source = Source::Noise, .name = "noise", .floored = true},
    {.source = Source::Tone, .name = "tone"},
    {.source = Source::Saw, .name = "saw"},
    {.source = Source::Square, .name = "square"},
    {.source = Source::Murmur, .name = "murmur", .pitch = 150},
}};
static_assert(SOURCES.size() == static_cast<size_t>(Source::Murmur) + 1, "a row for every source");

// Beside the program in its build, and in the game's own folder of libraries where it is installed; else left to the
// system's loader, which says why it cannot be found.
std::string ToolkitFile() {
  std::error_code error;
  const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  if (error) return TOOLKIT_MODULE;
  for (const std::filesystem::path& file :
       {programs / TOOLKIT_MODULE, programs / HIDDEN_TRAIL_MODULES / TOOLKIT_MODULE}) {
    if (std::filesystem::is_regular_file(file, error)) return file.lexically_normal().string();
  }
  return TOOLKIT_MODULE;
}

}  // namespace

const Toolkit& OpenToolkit() {
  static platform::LateLibrary module(ToolkitFile());
  static const Toolkit* const toolkit = [] {
    if (!module.Open()) throw ToolkitError(module.error());
    return module.Find<ToolkitEntry>(TOOLKIT_ENTRY)();
  }();
  return *toolkit;
}

ToolkitLock::ToolkitLock() {
  ToolkitMutex().lock();
  try {
    OpenToolkit().set_up();
  } catch (...) {
    ToolkitMutex().unlock();
    throw;
  }
}
ToolkitLock::~ToolkitLock() { ToolkitMutex().unlock(); }

void SeedToolkit(uint32_t seed) {
  toolkit_random.state = seed;
  toolkit_random.seeded = true;
}

void UnseedToolkit() { toolkit_random.seeded = false; }

const SourceKind& KindOf(Source source) { return *std::ranges::find(SOURCES, source, &SourceKind::source); }

const SourceKind* FindSource(std::string_view name) {
  const auto found = std::ranges::find(SOURCES, name, &SourceKind::name);
  return found == SOURCES.end() ? nullptr : &*found;
}

Model::Model(const Layer& layer, Chance& chance) : radiates_(KindOf(layer.source).radiates) {
  radiation_.SetButterworth(Filter::High, RADIATION_CUTOFF);
  body_ = OpenToolkit().make_body(layer, chance);
}

Model::~Model() = default;

void Model::NoteOn(double pitch, double strength) {
  body_->NoteOn(std::clamp(pitch, 20.0, SAMPLE_RATE * 0.45), std::clamp(strength, 0.0, 1.0));
}

void Model::NoteOff() { body_->NoteOff(); }

void Model::Hush() { body_->Hush(); }

void Model::SetPitch(double pitch) { body_->SetPitch(std::clamp(pitch, 20.0, SAMPLE_RATE * 0.45)); }

double Model::Tick() {
  double out = body_->Tick();
  if (radiates_) out = radiation_.Tick(out);
  return out * body_->gain;
}

}  // namespace sound
