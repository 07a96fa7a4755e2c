/*
 * Mixes several pieces of music with fades, and lets other threads steer the mix through a queue.
 * MusicPlayer's calls only post commands; Fill and Clear run them in the order posted, under the
 * mixing lock. Sources that are done move to a finished list, from which TakeFinished hands them
 * over, so they are not destroyed in the middle of mixing. Where both locks are needed, the mixing
 * lock is taken first.
 */
#include "desktop/music_mix.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace desktop {
namespace {

// Even a stop without a fade ramps down this quickly, which is too short to hear as a fade but takes away the click.
constexpr double SHORTEST_FADE = 0.005;

}  // namespace

// The change of gain per frame that covers `distance` in `seconds`. At 48000 frames a second, a
// fade of 0.5 s over the full range steps by 1/24000, and a fade of 0 still takes 240 frames.
double MusicMix::StepOver(double seconds, double distance) const {
  return distance / (std::max(seconds, SHORTEST_FADE) * sample_rate_);
}

void MusicMix::Start(std::string path, std::unique_ptr<MusicSource> source, double fade_in) {
  const bool fading = fade_in > 0;
  // Without a fade the gain starts at 1, and the limit in Mix keeps the positive step from raising
  // it further.
  pieces_.push_back(
      {.path = std::move(path), .source = std::move(source), .gain = fading ? 0.0 : 1.0, .step = StepOver(fade_in, 1)});
  while (pieces_.size() > MOST_PIECES) EndOne(pieces_.size() - 1);
}

// Leaves a place free for a piece about to start, where any of the present ones may go.
void MusicMix::MakeRoom() {
  if (pieces_.size() >= MOST_PIECES) EndOne(pieces_.size());
}

// Ends one of the first `among` pieces, which must be at least one: the quietest of those already
// stopping, or else the oldest. Start leaves the newest out of the count, so that it never ends
// the piece it has just added.
void MusicMix::EndOne(size_t among) {
  const auto end = pieces_.begin() + static_cast<std::ptrdiff_t>(among);
  auto gone = pieces_.begin();
  for (auto piece = pieces_.begin(); piece != end; ++piece) {
    if (piece->stopping && (!gone->stopping || piece->gain < gone->gain)) gone = piece;
  }
  finished_.push_back(std::move(gone->source));
  pieces_.erase(gone);
}

void MusicMix::Stop(std::string_view path, double fade_out) {
  for (Piece& piece : pieces_) {
    if (piece.path != path) continue;
    piece.stopping = true;
    // The step is measured from the present gain, so a piece stopped at 0.4 while fading in still
    // takes the whole `fade_out` to fall silent.
    piece.step = -StepOver(fade_out, piece.gain);
  }
}

void MusicMix::StopAll() {
  for (Piece& piece : pieces_) finished_.push_back(std::move(piece.source));
  pieces_.clear();
}

void MusicMix::SetPaused(bool paused) {
  for (Piece& piece : pieces_) piece.paused = paused;
}

// A paused piece does not move on with its fade, so it is not counted.
bool MusicMix::fading() const {
  return std::ranges::any_of(pieces_, [](const Piece& piece) { return piece.stopping && !piece.paused; });
}

void MusicMix::SetVolume(double volume) { target_volume_ = std::clamp(volume, 0.0, 1.0); }

void MusicMix::Mix(float* stereo, size_t frames) {
  std::fill_n(stereo, frames * 2, 0.0f);
  block_.resize(frames * 2);
  for (Piece& piece : pieces_) {
    if (piece.paused) continue;
    piece.source->Render(block_.data(), frames);
    const double target = piece.stopping ? 0 : 1;
    for (size_t frame = 0; frame < frames; ++frame) {
      // The sign of the step tells which side to limit: a falling gain stops at the target from
      // above, a rising one from below.
      piece.gain =
          piece.step < 0 ? std::max(piece.gain + piece.step, target) : std::min(piece.gain + piece.step, target);
      stereo[2 * frame] += static_cast<float>(block_[2 * frame] * piece.gain);
      stereo[2 * frame + 1] += static_cast<float>(block_[2 * frame + 1] * piece.gain);
    }
  }

  // A change of volume is spread over the block rather than heard as a step.
  const double volume_step = (target_volume_ - volume_) / static_cast<double>(std::max<size_t>(frames, 1));
  for (size_t frame = 0; frame < frames; ++frame) {
    volume_ += volume_step;
    stereo[2 * frame] *= static_cast<float>(volume_);
    stereo[2 * frame + 1] *= static_cast<float>(volume_);
  }
  // Set outright, so that rounding errors of the many small steps do not build up.
  volume_ = target_volume_;

  std::erase_if(pieces_, [this](Piece& piece) {
    if (!(piece.stopping && piece.gain <= 0) && !piece.source->ended()) return false;
    finished_.push_back(std::move(piece.source));
    return true;
  });
}

void MusicPlayer::Start(std::string path, std::unique_ptr<MusicSource> source, double fade_in) {
  Post({.kind = Command::Kind::Start, .path = std::move(path), .source = std::move(source), .value = fade_in});
}

// The path is copied, since the command may run after the caller's text is gone.
void MusicPlayer::Stop(std::string_view path, double fade_out) {
  Post({.kind = Command::Kind::Stop, .path = std::string(path), .value = fade_out});
}

void MusicPlayer::MakeRoom() { Post({.kind = Command::Kind::MakeRoom}); }

void MusicPlayer::SetPaused(bool paused) { Post({.kind = Command::Kind::Pause, .value = paused ? 1.0 : 0.0}); }

void MusicPlayer::SetVolume(double volume) { Post({.kind = Command::Kind::Volume, .value = volume}); }

void MusicPlayer::Post(Command command) {
  const std::lock_guard lock(queue_mutex_);
  commands_.push_back(std::move(command));
}

std::vector<std::unique_ptr<MusicSource>> MusicPlayer::TakeFinished() {
  const std::lock_guard lock(queue_mutex_);
  return std::exchange(finished_, {});
}

void MusicPlayer::RunCommands() {
  {
    const std::lock_guard lock(queue_mutex_);
    // `running_` was left empty by the last run, so the swap empties the queue without allocating,
    // and callers can post while the commands run.
    std::swap(commands_, running_);
  }
  for (Command& command : running_) {
    switch (command.kind) {
      case Command::Kind::Start:
        mix_.Start(std::move(command.path), std::move(command.source), command.value);
        break;
      case Command::Kind::Stop:
        mix_.Stop(command.path, command.value);
        break;
      case Command::Kind::MakeRoom:
        mix_.MakeRoom();
        break;
      case Command::Kind::Pause:
        mix_.SetPaused(command.value != 0);
        break;
      case Command::Kind::Volume:
        mix_.SetVolume(command.value);
        break;
    }
  }
  running_.clear();
}

void MusicPlayer::KeepFinished() {
  auto finished = mix_.TakeFinished();
  if (finished.empty()) return;
  const std::lock_guard lock(queue_mutex_);
  for (auto& source : finished) finished_.push_back(std::move(source));
}

void MusicPlayer::Fill(int16_t* stereo, size_t frames) {
  constexpr float FULL_SCALE = std::numeric_limits<int16_t>::max();
  // Held for the whole block, so that Clear cannot take the pieces away while they are being
  // mixed.
  const std::lock_guard mixing(mix_mutex_);
  RunCommands();
  block_.resize(frames * 2);
  mix_.Mix(block_.data(), frames);
  std::ranges::transform(block_, stereo, [](float sample) {
    return static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * FULL_SCALE));
  });
  fading_ = mix_.fading();
  KeepFinished();
}

bool MusicPlayer::settled() {
  const std::lock_guard lock(queue_mutex_);
  return commands_.empty() && finished_.empty() && !fading_;
}

void MusicPlayer::Clear() {
  const std::lock_guard mixing(mix_mutex_);
  // Commands still waiting are run first, so that a piece whose start was only posted is ended
  // with the others rather than starting after the clear.
  RunCommands();
  mix_.StopAll();
  fading_ = false;
  KeepFinished();
}

}  // namespace desktop
