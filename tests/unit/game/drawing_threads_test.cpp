#include <gtest/gtest.h>

#include <optional>

#include "desktop/fonts.h"
#include "desktop/offscreen.h"
#include "levels/levels.h"
#include "playtest/player.h"

namespace {

using desktop::Bitmap;

// The busiest screens, drawn as a full-screen window draws them, come out the same to the last byte whether their bands
// are drawn on one thread or shared out among several: the menu while its layers drift after the pointer, and a zone
// while it opens over its room; the first frame of each, which draws everything, and the later ones, which draw only
// what changed.
TEST(Drawing, SeveralThreadsGiveTheFramesOfOne) {
  playtest::Player player({.levels = GameLevels(), .width = platform::WIDEST_FIELD});
  player.Launch();
  const platform::Vec2 size{1920, 1080};
  std::optional<desktop::Offscreen> alone, shared;
  const auto compare = [&](const std::string& screen, int frame) {
    const Bitmap& one = alone->DrawFrame();
    const Bitmap& several = shared->DrawFrame();
    ASSERT_EQ(one.size(), size);
    ASSERT_EQ(several.size(), size);
    for (int y = 0; y < one.height(); ++y) {
      ASSERT_TRUE(std::equal(one.row(y), one.row(y) + one.width(), several.row(y)))
          << screen << ", frame " << frame << ", row " << y;
    }
  };
  const auto draw_anew = [&] {
    auto& fonts = dynamic_cast<desktop::Fonts&>(player.platform().fonts());
    alone.emplace(player.platform(), fonts, size, 1);
    shared.emplace(player.platform(), fonts, size, 5);
  };

  draw_anew();
  for (int frame = 0; frame < 6; ++frame) {
    compare("menu", frame);
    player.MoveTo({100.0 + 150 * frame, 200.0 + 60 * frame});
  }

  // Whatever the chapter's start makes anew, the frames are drawn for it from the start.
  alone.reset(), shared.reset();
  player.Jump("level1", "use_ovalbutton");
  draw_anew();
  player.Goto("rm_yard");
  compare("yard", 0);
  player.Press("gzz_yard_bike");
  player.Release();
  for (int frame = 1; frame < 8; ++frame) {
    player.Wait(0.05);
    compare("yard's bike", frame);
  }
}

}  // namespace
