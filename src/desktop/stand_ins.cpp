#include "desktop/stand_ins.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>
#include <utility>

#include "desktop/heap.h"
#include "sound/pages.h"

namespace desktop {
namespace {

using platform::Channel;

// What a player waits for most comes first: a click's sound before a voice, a voice before a room's ambience, and
// all of those before what is only likely to be wanted.
constexpr int LIKELY_PRIORITY = 3;
constexpr int FREE_PRIORITY = -1;  // quick, and it makes room
// Music that has stopped is freed before more is opened, as each piece holds a synthesizer.
constexpr int DISPOSE_PRIORITY = 0;
constexpr int OPEN_PRIORITY = 1;

int PriorityOf(Channel channel) {
  switch (channel) {
    case Channel::Sfx:
      return 0;
    case Channel::Voice:
    case Channel::Soundtrack:
      return 1;
    case Channel::Env:
      return 2;
  }
  return LIKELY_PRIORITY;
}

// No more pieces than the mix holds, counting one on its way into it: the mix would end one of the others as it
// took the new one, so that one is ended first.
constexpr int MOST_PIECES = MusicMix::MOST_PIECES;
constexpr std::chrono::milliseconds WAIT_FOR_ROOM{5};

ClipCache::Key KeyOf(const platform::Sound& sound) { return {sound.path, sound.channel, sound.loop}; }

// After a render of a clip at least this long (about 1.5 s), what it freed goes back to the system at once: a render
// is made of many small blocks, which leave holes in the pool of the worker that freed them, and the next render's
// blocks seldom fit those holes. It is done on the worker. Not after music is freed: that comes with a change of room
// or chapter, while the game's thread is loading and would take back at once the pages given back from its own pool.
constexpr size_t LONG_CLIP_BYTES = sound::MAPPED_FROM;

// A piece that is counted for as long as it lives, wherever it is freed.
class CountedPiece : public MusicSource {
 public:
  CountedPiece(std::unique_ptr<MusicSource> piece, std::shared_ptr<std::atomic<int>> count)
      : piece_(std::move(piece)), count_(std::move(count)) {
    ++*count_;
  }
  ~CountedPiece() override { --*count_; }

  void Render(float* stereo, size_t frames) override { piece_->Render(stereo, frames); }
  bool ended() const override { return piece_->ended(); }

 private:
  std::unique_ptr<MusicSource> piece_;
  std::shared_ptr<std::atomic<int>> count_;
};

}  // namespace

StandIns::StandIns(std::unique_ptr<StandInSource> source, StandInOptions options)
    : source_(std::move(source)),
      cache_(options.cache_bytes),
      effects_(
          options.effect_workers,
          [this] {
            RunSafely([this] {
              try {
                source_->LoadEffects();
              } catch (...) {
                effects_failed_ = true;
                throw;
              }
              Result result;
              result.likely = source_->Likely();
              Deliver(std::move(result));
            });
          },
          PriorityOf(Channel::Sfx)),
      music_(1, [this] {
        RunSafely([this] {
          try {
            source_->LoadMusic();
          } catch (...) {
            music_failed_ = true;
            throw;
          }
        });
      }) {}

StandIns::~StandIns() = default;

void StandIns::Play(const platform::Sound& sound, StandInOutput& output) {
  const ClipCache::Key key = KeyOf(sound);
  const bool as_music = sound.channel == Channel::Soundtrack && !not_music_.contains(sound.path) && !music_failed_;
  if (!as_music) {
    if (auto clip = cache_.Find(key)) return output.PlayClip(sound, std::move(clip));
  }

  const uint64_t id = ++plays_;
  auto wanted = std::make_shared<std::atomic<bool>>(true);
  pending_.push_back({.id = id, .sound = sound, .held_by_pause = !paused_, .as_music = as_music, .wanted = wanted});
  if (as_music) {
    music_.Offer(OPEN_PRIORITY, Opening(id, sound, wanted));
  } else {
    Ask(key, PriorityOf(sound.channel));
  }
  HandOver();
}

void StandIns::HandOver() {
  effects_.Flush();
  music_.Flush();
}

std::function<void()> StandIns::Opening(uint64_t id, const platform::Sound& sound,
                                        std::shared_ptr<std::atomic<bool>> wanted) {
  return [this, id, sound, wanted = std::move(wanted)] {
    // While the pieces of earlier changes still hold their synthesizers, this one waits for one to be ended and freed.
    if (*wanted && *pieces_ >= MOST_PIECES) {
      room_wanted_ = true;
      std::this_thread::sleep_for(WAIT_FOR_ROOM);
      return music_.Post(OPEN_PRIORITY, Opening(id, sound, wanted));
    }
    Result result{.id = id, .key = KeyOf(sound)};
    // A piece that was stopped before its turn came is not worth opening.
    if (*wanted) {
      RunSafely([&] {
        if (auto piece = source_->OpenMusic(sound.path, sound.loop)) {
          result.music = std::make_unique<CountedPiece>(std::move(piece), pieces_);
        }
      });
    }
    Deliver(std::move(result));
  };
}

void StandIns::Ask(const ClipCache::Key& key, int priority) {
  if (!asked_.insert(key).second) return;
  effects_.Offer(priority, [this, key] {
    Result result{.key = key};
    if (!effects_failed_) {
      RunSafely([&] { result.clip = source_->Render(key); });
      if (result.clip && result.clip->bytes() >= LONG_CLIP_BYTES) heap::GiveBackFree();
    }
    Deliver(std::move(result));
  });
}

void StandIns::Stop(std::string_view path) {
  std::vector<std::unique_ptr<MusicSource>> unheard;
  std::erase_if(pending_, [&](Pending& pending) {
    if (pending.sound.path != path) return false;
    *pending.wanted = false;
    if (pending.music) unheard.push_back(std::move(pending.music));
    return true;
  });
  Dispose(std::move(unheard));
}

void StandIns::SetPaused(bool paused, StandInOutput& output) {
  paused_ = paused;
  if (paused) return;
  MakeRoomIfWanted(output);
  StartReady(output);
}

void StandIns::MakeRoomIfWanted(StandInOutput& output) {
  // Before anything starts: the piece that asked may have been opened since, and once it were in the mix, the room
  // made for it would end a piece that is heard, with nothing waiting to take its place.
  if (room_wanted_.exchange(false)) output.MakeRoomForMusic();
}

void StandIns::Update(StandInOutput& output) {
  std::vector<Result> results;
  {
    // What a worker is delivering right now waits for the next tick.
    const std::unique_lock lock(results_mutex_, std::try_to_lock);
    if (lock) results.swap(results_);
  }
  for (Result& result : results) TakeResult(result);
  MakeRoomIfWanted(output);
  if (!results.empty()) StartReady(output);
  HandOver();
}

void StandIns::TakeResult(Result& result) {
  if (!result.fault.empty()) faults_.push_back(std::move(result.fault));
  if (!result.likely.empty()) {
    likely_.assign(result.likely.begin(), result.likely.end());
    AskLikely();
  }

  if (result.id != 0) {
    const auto pending = std::ranges::find(pending_, result.id, &Pending::id);
    if (pending == pending_.end()) {  // stopped meanwhile
      std::vector<std::unique_ptr<MusicSource>> unwanted;
      if (result.music) unwanted.push_back(std::move(result.music));
      Dispose(std::move(unwanted));
      return;
    }
    if (result.music) {
      pending->music = std::move(result.music);
      pending->ready = true;
      return;
    }
    // Not a piece of music: a sample on the soundtrack's channel, such as the options play for its slider.
    not_music_.insert(result.key.path);
    pending->as_music = false;
    if ((pending->clip = cache_.Find(result.key))) {
      pending->ready = true;
    } else {
      Ask(result.key, PriorityOf(result.key.channel));
    }
    return;
  }

  asked_.erase(result.key);
  if (result.clip) LetGo(cache_.Add(result.key, result.clip));
  if (likely_asked_ == result.key) {
    likely_asked_.reset();
    if (result.clip) likely_bytes_ += result.clip->bytes();
    AskLikely();
  }
  std::erase_if(pending_, [&](Pending& pending) {
    if (pending.as_music || pending.ready || KeyOf(pending.sound) != result.key) {
      return false;
    }
    pending.clip = result.clip;
    pending.ready = true;
    return !result.clip;  // nothing stands in for it, so it stays silent
  });
}

void StandIns::AskLikely() {
  // One at a time, so that what is asked for meanwhile comes first, and within half the budget, so that the rest of
  // it stays for what is played.
  while (!likely_asked_ && !likely_.empty() && likely_bytes_ < cache_.budget() / 2) {
    ClipCache::Key key = std::move(likely_.front());
    likely_.pop_front();
    if (cache_.Contains(key) || asked_.contains(key)) continue;
    likely_asked_ = key;
    Ask(key, LIKELY_PRIORITY);
  }
}

void StandIns::StartReady(StandInOutput& output) {
  // Starting a sound may stop others, so the list is read afresh after each.
  for (size_t i = 0; i < pending_.size();) {
    Pending& pending = pending_[i];
    if (!pending.ready || (paused_ && pending.held_by_pause)) {
      ++i;
      continue;
    }
    Pending started = std::move(pending);
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
    if (started.music) {
      output.PlayMusic(started.sound, std::move(started.music));
    } else {
      output.PlayClip(started.sound, std::move(started.clip));
    }
  }
}

void StandIns::LetGo(std::vector<std::shared_ptr<const Clip>> clips) {
  // What someone else still holds, as the cache does what it keeps, is let go of here and now: held on until a worker
  // came to it, it would keep the cache from dropping it. The last holder's clip is freed on a worker.
  std::erase_if(clips, [](std::shared_ptr<const Clip>& clip) {
    if (clip.use_count() == 1) return false;
    clip.reset();
    return true;
  });
  for (auto& clip : cache_.Trim()) clips.push_back(std::move(clip));
  if (clips.empty()) return;
  effects_.Offer(FREE_PRIORITY, [clips = std::make_shared<decltype(clips)>(std::move(clips))] {});
  HandOver();
}

void StandIns::Dispose(std::vector<std::unique_ptr<MusicSource>> music) {
  if (music.empty()) return;
  music_.Offer(DISPOSE_PRIORITY, [music = std::make_shared<decltype(music)>(std::move(music))] {});
  HandOver();
}

bool StandIns::idle() {
  // The workers first: a job delivers before it ends, so once they are seen idle, whatever they made is among the
  // results. The other way round, a job that delivered and ended in between would pass for one that made nothing.
  if (working()) return false;
  const std::lock_guard lock(results_mutex_);
  return results_.empty();
}

bool StandIns::working() { return !effects_.idle() || !music_.idle(); }

void StandIns::Deliver(Result result) {
  const std::lock_guard lock(results_mutex_);
  results_.push_back(std::move(result));
}

void StandIns::RunSafely(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    Result result;
    result.fault = error.what();
    Deliver(std::move(result));
  }
}

}  // namespace desktop
