#include "desktop/stand_ins.h"

#include <algorithm>
#include <exception>

namespace desktop {
namespace {

using platform::Channel;

// What a player waits for most comes first: a click's sound before a voice, a voice before a room's ambience, and
// all of those before what is only likely to be wanted.
constexpr int LIKELY_PRIORITY = 3;
constexpr int OPEN_PRIORITY = 0;
constexpr int DISPOSE_PRIORITY = 1;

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

ClipCache::Key KeyOf(const platform::Sound& sound) { return {sound.path, sound.channel, sound.loop}; }

}  // namespace

WorkLane::WorkLane(int threads, std::function<void()> load) : load_(std::move(load)) {
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Serve(); });
}

WorkLane::~WorkLane() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void WorkLane::Post(int priority, std::function<void()> job) {
  {
    const std::lock_guard lock(mutex_);
    jobs_.push({priority, posted_++, std::move(job)});
  }
  changed_.notify_one();
}

bool WorkLane::idle() {
  const std::lock_guard lock(mutex_);
  return loaded_ && jobs_.empty() && busy_ == 0;
}

void WorkLane::Serve() {
  std::unique_lock lock(mutex_);
  if (!std::exchange(loading_, true)) {
    lock.unlock();
    load_();
    lock.lock();
    loaded_ = true;
    changed_.notify_all();
  }
  while (true) {
    changed_.wait(lock, [this] { return ending_ || (loaded_ && !jobs_.empty()); });
    if (ending_) return;
    // The queue hands out its top only to read; it is taken away right after.
    Job job = std::move(const_cast<Job&>(jobs_.top()));
    jobs_.pop();
    ++busy_;
    lock.unlock();
    job.work();
    job.work = nullptr;  // what it holds goes here, on the worker
    lock.lock();
    --busy_;
  }
}

StandIns::StandIns(std::unique_ptr<StandInSource> source, StandInOptions options)
    : source_(std::move(source)),
      cache_(options.cache_bytes),
      effects_(options.effect_workers,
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
               }),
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
  if (!as_music) return Ask(key, PriorityOf(sound.channel));

  ++music_opening_;
  music_.Post(OPEN_PRIORITY, [this, id, sound, wanted] {
    Result result{.id = id, .key = KeyOf(sound)};
    // A piece that was stopped before its turn came is not worth opening.
    if (*wanted) RunSafely([&] { result.music = source_->OpenMusic(sound.path, sound.loop); });
    Deliver(std::move(result));
  });
}

void StandIns::Ask(const ClipCache::Key& key, int priority) {
  if (!asked_.insert(key).second) return;
  effects_.Post(priority, [this, key] {
    Result result{.key = key};
    if (!effects_failed_) {
      RunSafely([&] {
        if (auto samples = source_->Render(key)) result.clip = ToClip(*samples);
      });
    }
    Deliver(std::move(result));
  });
}

void StandIns::Stop(std::string_view path) {
  std::erase_if(pending_, [path](const Pending& pending) {
    if (pending.sound.path != path) return false;
    *pending.wanted = false;
    return true;
  });
}

void StandIns::SetPaused(bool paused, StandInOutput& output) {
  paused_ = paused;
  if (!paused) StartReady(output);
}

void StandIns::Update(StandInOutput& output) {
  std::vector<Result> results;
  {
    const std::lock_guard lock(results_mutex_);
    results.swap(results_);
  }
  if (results.empty()) return;
  for (Result& result : results) TakeResult(result);
  StartReady(output);
}

void StandIns::TakeResult(Result& result) {
  if (!result.fault.empty()) faults_.push_back(std::move(result.fault));
  for (const ClipCache::Key& key : result.likely) {
    if (!cache_.Contains(key)) Ask(key, LIKELY_PRIORITY);
  }

  if (result.id != 0) {
    --music_opening_;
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
  if (result.clip) cache_.Add(result.key, result.clip);
  std::erase_if(pending_, [&](Pending& pending) {
    if (pending.as_music || pending.ready || KeyOf(pending.sound) != result.key) {
      return false;
    }
    pending.clip = result.clip;
    pending.ready = true;
    return !result.clip;  // nothing stands in for it, so it stays silent
  });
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

void StandIns::Dispose(std::vector<std::unique_ptr<MusicSource>> music) {
  if (music.empty()) return;
  music_.Post(DISPOSE_PRIORITY, [music = std::make_shared<decltype(music)>(std::move(music))] {});
}

bool StandIns::idle() {
  {
    const std::lock_guard lock(results_mutex_);
    if (!results_.empty()) return false;
  }
  return effects_.idle() && music_.idle();
}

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
