/*
 * Turns the catalogue's written recipes into 16-bit clips and its scores into music that is
 * synthesised as it plays. LoadEffects must succeed before Render or Likely is called, as both go
 * straight to the catalogue. LoadMusic fills what OpenMusic needs, and without it there is no
 * music but effects still work. Likely names the clips worth rendering ahead of their first use.
 */
#include "desktop/game_sounds.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "sound/catalogue.h"
#include "sound/music_stream.h"
#include "sound/render.h"
#include "sound/score.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// Where the mixer's paths begin, and the written recipes' do not.
constexpr std::string_view SOUND_ROOT = "assets/levels/";
// The shared effects of the interface, which every screen plays, are rendered at the start.
constexpr std::string_view SHARED_SOUNDS = "common/audio/";

class Piece : public MusicSource {
 public:
  Piece(const sound::Score& score, const sound::SoundFont& font, bool loop)
      : stream_(score, font, sound::SAMPLE_RATE, loop) {}

  void Render(float* stereo, size_t frames) override { stream_.Render(stereo, frames); }
  bool ended() const override { return stream_.ended(); }

 private:
  sound::MusicStream stream_;
};

class Sounds : public StandInSource {
 public:
  explicit Sounds(std::vector<fs::path> asset_dirs) : asset_dirs_(std::move(asset_dirs)) {}

  void LoadEffects() override { catalogue_ = sound::Catalogue::Load(asset_dirs_); }

  // The scores are read before the font is sought, so a missing font throws with `font_` still
  // null, and OpenMusic then gives null for every path.
  void LoadMusic() override {
    scores_ = sound::Scores::Load(asset_dirs_);
    const fs::path font = sound::FindSoundFont();
    if (font.empty()) throw std::runtime_error("no General MIDI sound font is installed, so the music is silent");
    font_ = sound::SoundFont::Load(font);
  }

  // Null when the catalogue has no recipe for the key. Otherwise the whole clip is rendered before
  // this returns, which takes longer for a longer recipe.
  std::shared_ptr<const Clip> Render(const ClipCache::Key& key) override {
    const auto recipe = catalogue_->Find(key.path, key.channel, key.loop);
    if (!recipe) return nullptr;
    auto clip = std::make_shared<Clip>();
    clip->samples = sound::RenderSamples16(*recipe);
    return clip;
  }

  std::unique_ptr<MusicSource> OpenMusic(const std::string& path, bool loop) override {
    const sound::Score* score = scores_.Find(path);
    if (!score || !font_) return nullptr;
    return std::make_unique<Piece>(*score, *font_, loop);
  }

  // The shortest first, so that as many as can be fit into what is kept for them.
  std::vector<ClipCache::Key> Likely() override {
    std::vector<std::pair<double, ClipCache::Key>> likely;
    for (const auto& [path, channel] : catalogue_->written()) {
      // The search for a slash begins after the folder's own name: "common/audio/click" counts as
      // shared, "common/audio/rain/drop" does not.
      const bool shared = path.starts_with(SHARED_SOUNDS) && path.find('/', SHARED_SOUNDS.size()) == std::string::npos;
      if (!shared || channel != platform::Channel::Sfx) continue;
      if (const auto recipe = catalogue_->Find(path, channel)) {
        likely.emplace_back(recipe->length, ClipCache::Key{std::string(SOUND_ROOT) + path, channel});
      }
    }
    // Only the lengths are compared, and recipes of equal length stay in the catalogue's order, so
    // the list comes out the same each time.
    std::ranges::stable_sort(likely, {}, &std::pair<double, ClipCache::Key>::first);
    std::vector<ClipCache::Key> keys;
    for (auto& [length, key] : likely) keys.push_back(std::move(key));
    return keys;
  }

 private:
  std::vector<fs::path> asset_dirs_;
  std::optional<sound::Catalogue> catalogue_;
  sound::Scores scores_;
  std::shared_ptr<const sound::SoundFont> font_;
};

}  // namespace

std::unique_ptr<StandInSource> GameSounds(std::vector<fs::path> asset_dirs) {
  return std::make_unique<Sounds>(std::move(asset_dirs));
}

}  // namespace desktop
