/*
 * Checks which clips the cache drops once it is over its byte budget, and how float samples become
 * 16-bit ones. Holding a shared pointer to a clip stands for playing it.
 */
#include "desktop/clip_cache.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace desktop {
namespace {

using testing::ElementsAre;

std::shared_ptr<const Clip> ClipOf(size_t bytes) {
  auto clip = std::make_shared<Clip>();
  clip->samples.resize(bytes / sizeof(int16_t));
  return clip;
}

ClipCache::Key Key(const char* path) { return {path, platform::Channel::Sfx}; }

std::string Kept(const ClipCache& cache) {
  std::string kept;
  for (const char* path : {"a", "b", "c", "d", "e", "f"}) {
    if (cache.Contains(Key(path))) kept += path;
  }
  return kept;
}

TEST(ClipCache, OverItsBudgetTheClipAskedForLongestAgoGoesButNeverOneThatPlays) {
  ClipCache cache(300);
  for (const char* path : {"a", "b", "c"}) cache.Add(Key(path), ClipOf(100));
  ASSERT_TRUE(cache.Find(Key("a")));
  auto playing = cache.Find(Key("b"));
  cache.Find(Key("a"));
  cache.Add(Key("d"), ClipOf(100));
  EXPECT_EQ(Kept(cache), "abd");  // c was the oldest that nobody held
  // b was asked for before a, but playing still holds it, so a goes.
  cache.Add(Key("e"), ClipOf(100));
  EXPECT_EQ(Kept(cache), "bde");
  EXPECT_EQ(cache.bytes(), 300u);

  // Once let go, what played is the oldest again.
  playing.reset();
  // With f the clips come to 450 bytes, so both b and d must go to get within 300.
  cache.Add(Key("f"), ClipOf(150));
  EXPECT_EQ(Kept(cache), "ef");
  EXPECT_EQ(cache.bytes(), 250u);
}

TEST(ClipCache, WhatIsHeldStaysOverTheBudgetUntilItIsLetGo) {
  ClipCache cache(100);
  auto long_loop = ClipOf(400);
  cache.Add(Key("a"), long_loop);
  cache.Add(Key("a"), long_loop);  // the same key again counts once
  EXPECT_EQ(cache.bytes(), 400u);
  EXPECT_EQ(Kept(cache), "a");
  // This pointer held the clip as a player would; without it, Trim can drop the 400 bytes.
  long_loop.reset();
  cache.Trim();
  EXPECT_EQ(Kept(cache), "");
  EXPECT_EQ(cache.bytes(), 0u);
}

TEST(ClipCache, SamplesBeyondFullScaleAreClippedNotWrapped) {
  const auto clip = ToClip({-2, -1, 0, 0.5, 1, 1.5});
  // Half of 32767 is 16383.5, which rounds to 16384.
  EXPECT_THAT(clip->samples, ElementsAre(-32767, -32767, 0, 16384, 32767, 32767));
}

}  // namespace
}  // namespace desktop
