#include "desktop/screen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <tuple>

#include "desktop/canvas_crew.h"
#include "desktop/sdl.h"

namespace desktop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Rows are sent in bands of 32, the last one shorter.
constexpr int WIDTH = 50;
constexpr int HEIGHT = 100;

Surface MakeSurface(int width, int height, Uint32 format = SDL_PIXELFORMAT_XRGB8888) {
  return Surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
}

Pixel At(const SDL_Surface& surface, int x, int y) {
  Pixel pixel = 0;
  std::memcpy(&pixel, static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch + x * sizeof(Pixel),
              sizeof(pixel));
  return pixel;
}

Bitmap Pattern(int width, int height) {
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) bitmap.row(y)[x] = OPAQUE_BLACK | static_cast<Pixel>(y << 8 | x);
  }
  return bitmap;
}

testing::Matcher<SDL_Rect> Rows(int top, int height, int width = WIDTH) {
  return testing::AllOf(testing::Field(&SDL_Rect::x, 0), testing::Field(&SDL_Rect::y, top),
                        testing::Field(&SDL_Rect::w, width), testing::Field(&SDL_Rect::h, height));
}

class CopyFrameTest : public testing::TestWithParam<int> {
 protected:
  CanvasCrew* crew() {
    if (GetParam() == 1) return nullptr;
    if (!crew_) crew_.emplace(GetParam());
    return &*crew_;
  }

 private:
  std::optional<CanvasCrew> crew_;
};

TEST_P(CopyFrameTest, OnlyTheBandsOfRowsThatChangedAreCopiedAndSent) {
  Surface out = MakeSurface(WIDTH, HEIGHT);
  Bitmap frame = Pattern(WIDTH, HEIGHT);
  EXPECT_THAT(CopyFrame(frame, *out, crew(), true), ElementsAre(Rows(0, HEIGHT)));
  EXPECT_EQ(At(*out, 7, 99), frame.row(99)[7]);
  EXPECT_THAT(CopyFrame(frame, *out, crew(), false), IsEmpty());

  // Two bands next to each other are sent as one, and the short last band to the foot.
  frame.row(31)[0] = 1;
  frame.row(40)[49] = 2;
  frame.row(99)[3] = 3;
  EXPECT_THAT(CopyFrame(frame, *out, crew(), false), ElementsAre(Rows(0, 64), Rows(96, 4)));
  EXPECT_EQ(At(*out, 0, 31), 1u);
  EXPECT_EQ(At(*out, 49, 40), 2u);
  EXPECT_EQ(At(*out, 3, 99), 3u);
  EXPECT_THAT(CopyFrame(frame, *out, crew(), false), IsEmpty());

  // What was lost is sent again, though the surface still holds it.
  EXPECT_THAT(CopyFrame(frame, *out, crew(), true), ElementsAre(Rows(0, HEIGHT)));
}

// Whether the surface holds the frame, every pixel of it.
bool Holds(const SDL_Surface& surface, const Bitmap& frame) {
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      if (At(surface, x, y) != frame.row(y)[x]) return false;
    }
  }
  return true;
}

TEST_P(CopyFrameTest, AChangeAnywhereInAWideRowIsCopied) {
  // Rows are compared in pieces of 256 pixels: widths under a piece, of whole pieces, and with a short last piece.
  for (const int width : {50, 256, 601, 768}) {
    SCOPED_TRACE(width);
    Surface out = MakeSurface(width, 40);
    Bitmap frame = Pattern(width, 40);
    CopyFrame(frame, *out, crew(), true);
    for (const int x : {0, width / 2, 255, 256, width - 1}) {
      if (x >= width) continue;
      SCOPED_TRACE(x);
      frame.row(35)[x] ^= 0xff;
      EXPECT_THAT(CopyFrame(frame, *out, crew(), false), ElementsAre(Rows(32, 8, width)));
      EXPECT_TRUE(Holds(*out, frame));
    }
    // Changes in several pieces of one row, and in two bands at once.
    frame.row(3)[0] = 1;
    frame.row(3)[width - 1] = 2;
    frame.row(39)[width - 2] = 3;
    EXPECT_THAT(CopyFrame(frame, *out, crew(), false), ElementsAre(Rows(0, 40, width)));
    EXPECT_TRUE(Holds(*out, frame));
    EXPECT_THAT(CopyFrame(frame, *out, crew(), false), IsEmpty());
  }
}

TEST_P(CopyFrameTest, ASurfaceOfAnotherSizeTakesWhatBothHave) {
  // A window that has just grown or shrunk, before its frames are drawn at its new size.
  const Bitmap frame = Pattern(WIDTH, HEIGHT);
  Surface smaller = MakeSurface(30, 40);
  EXPECT_THAT(CopyFrame(frame, *smaller, crew(), false), ElementsAre(Rows(0, 40, 30)));
  EXPECT_EQ(At(*smaller, 29, 39), frame.row(39)[29]);

  Surface larger = MakeSurface(80, 120);
  EXPECT_THAT(CopyFrame(frame, *larger, crew(), false), ElementsAre(Rows(0, HEIGHT)));
  EXPECT_EQ(At(*larger, 49, 99), frame.row(99)[49]);
  EXPECT_THAT(CopyFrame(Bitmap(), *larger, crew(), true), IsEmpty());
}

TEST_P(CopyFrameTest, PixelsOfAnotherFormAreConvertedEveryTime) {
  // Some displays take 16 bits a pixel, and rows of another form cannot be compared with the frame's.
  Surface out(SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 16, SDL_PIXELFORMAT_RGB565));
  Bitmap frame(WIDTH, HEIGHT, 0xff00ff00);  // green
  frame.row(70)[10] = 0xffff0000;           // red
  for (int time = 0; time < 2; ++time) EXPECT_THAT(CopyFrame(frame, *out, crew(), false), ElementsAre(Rows(0, HEIGHT)));
  const auto pixel = [&](int x, int y) {
    return *reinterpret_cast<const Uint16*>(static_cast<const uint8_t*>(out->pixels) + y * out->pitch + x * 2);
  };
  EXPECT_EQ(pixel(0, 0), 0x07e0);
  EXPECT_EQ(pixel(10, 70), 0xf800);
  EXPECT_EQ(pixel(49, 99), 0x07e0);
}

INSTANTIATE_TEST_SUITE_P(Threads, CopyFrameTest, testing::Values(1, 3));

}  // namespace
}  // namespace desktop
