// The services that face a back end: mixer, display and operating system.
#include "platform/audio_mixer.h"
#include "platform/display.h"
#include "platform/message_bus.h"
#include "platform/messages.h"
#include "platform/os_services.h"
#include "unit/platform/services_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;
using Devices = ServicesTest;

// Writes each start as "+" and each stop as "-" into one string, so a test can compare the order
// of calls as well as their content. A sound without a file is noted by its resource path.
struct ListeningBackend : AudioBackend {
  bool HasDevice() const override { return false; }
  void Play(const Sound& sound, const std::filesystem::path& file) override {
    heard += "+" + (file.empty() ? sound.path : file.filename().string());
  }
  void Stop(std::string_view path, double) override { heard += "-" + std::string(path); }
  void SetPaused(bool) override {}
  void SetVolume(Channel, double) override {}
  // Hands the faults over and leaves the list empty, so each is passed on once.
  std::vector<std::string> TakeFaults() override { return std::exchange(faults, {}); }

  std::string heard;
  std::vector<std::string> faults;
};

TEST_F(Devices, StoppingAPathEndsEveryCopyOfIt) {
  AudioMixer& mixer = platform().mixer();
  for (const char* path : {"rain", "wind", "rain"}) mixer.Play(Channel::Env, path, true);
  // The front entry is the first "rain", and the second copy further back must go with it.
  mixer.Stop(mixer.loops().front().path);
  EXPECT_THAT(mixer.loops(), ElementsAre(Field(&Sound::path, "wind")));
  // Stopping a loop does not take it out of the record of what was played.
  EXPECT_EQ(mixer.played().size(), 3u);
}

TEST_F(Devices, EverySoundReachesTheBackEndWithItsFileAndOnlyEffectsOutlastALevel) {
  Write("assets/click.wav", "");
  Write("assets/theme.ogg", "");
  ListeningBackend backend;
  AudioMixer& mixer = platform().mixer();
  mixer.Connect(backend);
  mixer.Play(Channel::Sfx, "assets/click");
  mixer.Play(Channel::Sfx, "assets/unwritten");
  mixer.Play(Channel::Soundtrack, "assets/theme");
  mixer.EndLevel();
  // The stop names the resource path, not the file. The click gets no stop, and the sound without
  // a file is still handed on, with no fault from the mixer itself.
  EXPECT_EQ(backend.heard, "+click.wav+assets/unwritten+theme.ogg-assets/theme");
  EXPECT_TRUE(mixer.played().empty());
  EXPECT_TRUE(platform().faults().empty());

  // What the back end finds wrong on its own time comes out with the next tick.
  backend.faults = {"cannot render assets/unwritten"};
  platform().Advance(0.1);
  EXPECT_THAT(platform().faults(), ElementsAre("cannot render assets/unwritten"));
}

TEST_F(Devices, TheWidthFollowsTheWindowBetweenItsLimits) {
  int relayouts = 0;
  const auto listening = platform().bus().Subscribe<Relayout>([&](const Relayout&) { ++relayouts; });
  const std::pair<Vec2, double> cases[] = {
      {{1920, 1080}, 1366}, {{3440, 1440}, 1366}, {{0, 0}, 1366}, {{1280, 800}, 1228}, {{600, 800}, 1024}};
  // At a height of 768 a window of 1280 by 800 gives 1228.8 and one of 1920 by 1080 gives 1365.33.
  // The expected 1228 and 1366 are the nearest even numbers, not the nearest whole ones. The empty
  // window leaves the width as it was, and the tall one is held at 1024.
  for (const auto& [window, width] : cases) {
    platform().display().SetWindowSize(window);
    EXPECT_EQ(platform().display().width(), width) << window.x;
  }
  // Five sizes but three relayouts, to 1366, 1228 and 1024: a size that leaves the width unchanged
  // sends none.
  EXPECT_EQ(relayouts, 3);
}

TEST_F(Devices, AScreenModeThatIsNotPossibleIsRefused) {
  Display& display = platform().display();
  std::vector<bool> granted;
  // A refusal is published too, as a change with both flags false, so whoever asked can put its
  // switch back.
  const auto listening = platform().bus().Subscribe<ScreenModeChanged>(
      [&](const ScreenModeChanged& change) { granted.push_back(change.togglefullscreen || change.togglewidescreen); });

  display.SetWidescreen(true);  // in a 4:3 window
  display.SetWindowSize({1920, 1080});
  display.SetWidescreen(false);
  display.ForceFullscreen();
  display.SetFullscreen(false);
  EXPECT_THAT(granted, ElementsAre(false, true, false));
  EXPECT_EQ(display.width(), FIELD_WIDTH);
  // Once fullscreen is forced, asking to leave it has no effect.
  EXPECT_TRUE(display.fullscreen());
}

TEST(FitWindow, TheWindowAndItsFrameFillTheUsablePartOfTheScreenOrTheScreenIsTooSmall) {
  constexpr FrameExtents FRAME{.top = 20, .left = 1, .bottom = 5, .right = 1};
  // With this frame, 1920 by 1080 leaves 1918 by 1055. The widest field has the shape 1366 to 768,
  // so the window is 1055 * 1366 / 768 = 1876 wide. Of the 42 left over, 21 go to each side, and
  // with the frame's 1 the window starts at 22. For 1280 by 1024 the height is the limit instead:
  // 1278 * 3 / 4 = 958, centred in the 999 available.
  const std::tuple<Rect, FrameExtents, std::optional<Rect>> cases[] = {
      // Laptops, where a frame leaves too little height for the field.
      {{0, 0, 1024, 768}, FRAME, std::nullopt},
      {{0, 0, 1366, 768}, FRAME, std::nullopt},
      {{0, 0, 1366, 768}, {}, Rect{0, 0, 1366, 768}},
      {{0, 0, 1024, 768}, {}, Rect{0, 0, 1024, 768}},
      {{0, 0, 1366, 767}, {}, std::nullopt},
      // Narrower than the widest field: as tall as there is room for.
      {{0, 0, 1280, 800}, FRAME, Rect{1, 20, 1278, 775}},
      {{0, 0, 1280, 1024}, FRAME, Rect{1, 40, 1278, 958}},
      // Wider: as wide as the widest field, in the middle.
      {{0, 0, 1920, 1080}, FRAME, Rect{22, 20, 1876, 1055}},
      {{0, 0, 2560, 1440}, FRAME, Rect{22, 20, 2516, 1415}},
      {{0, 0, 3840, 2160}, FRAME, Rect{21, 20, 3797, 2135}},
      // A second screen to the right, with a panel along its top.
      {{1920, 32, 1920, 1048}, FRAME, Rect{1970, 52, 1819, 1023}},
  };
  for (const auto& [usable, frame, window] : cases) {
    const std::optional<Rect> fitted = FitWindow(usable, frame);
    EXPECT_EQ(fitted.has_value(), window.has_value()) << usable.w << "x" << usable.h << " frame " << frame.top;
    // A mismatch in whether there is a window has been reported above, and there is nothing
    // further to compare.
    if (!fitted || !window) continue;
    EXPECT_EQ(*fitted, *window) << usable.w << "x" << usable.h << ": " << fitted->x << "," << fitted->y << " "
                                << fitted->w << "x" << fitted->h;
  }
}

TEST_F(Devices, RequestsReachTheDesktopAsArgumentsAndReplaceNoFile) {
  std::vector<std::vector<std::string>> runs;
  OsServices& os = platform().os();
  os.Connect({.documents_dir = Path("my papers"),
              .export_picture =
                  [&](std::string_view res, const std::filesystem::path& file) {
                    Write(file, res);
                    return true;
                  },
              .run_program =
                  [&](const std::vector<std::string>& arguments, Wait) {
                    runs.push_back(arguments);
                    return true;
                  }});

  // None of these starts a program, as the first recorded run below is the https one. An argument
  // such as "--help" would otherwise be taken as an option.
  EXPECT_FALSE(os.OpenUrl("") || os.OpenUrl("--help") || os.OpenUrl("file:///bin/sh"));
  EXPECT_TRUE(os.OpenUrl("https://example.org/?a=1;b=$(c)"));
  EXPECT_THAT(runs.at(0), ElementsAre("xdg-open", "https://example.org/?a=1;b=$(c)"));

  EXPECT_TRUE(os.CopyPictureToDocuments("assets/extra/lake"));
  EXPECT_TRUE(os.SetWallpaper("assets/extra/lake.jpg"));
  // The wallpaper is exported anew, and since lake.png is there already, it gets a number. The
  // content shows that the .jpg ending was dropped before the export.
  EXPECT_EQ(Read("my papers/Hidden Trail/lake (2).png"), "assets/extra/lake");
  // This is the second run, so copying a picture started no program. The path is passed
  // percent-encoded, brackets included.
  EXPECT_THAT(runs.at(1).back(), EndsWith("/my%20papers/Hidden%20Trail/lake%20%282%29.png"));

  // Fails while no sound file exists for the path, and succeeds once the .ogg is written.
  EXPECT_FALSE(os.CopySoundToDocuments("assets/theme"));
  Write("assets/theme.ogg", "music");
  EXPECT_TRUE(os.CopySoundToDocuments("assets/theme"));
  EXPECT_EQ(Read("my papers/Hidden Trail/theme.ogg"), "music");
}

TEST_F(Devices, AProgramGetsItsArgumentsUntouchedAndItsFailureIsSeen) {
  // A shell would split this name at the space and semicolon and expand $HOME; here it must arrive
  // as one argument.
  const std::string odd = Path("a; echo $HOME").string();
  EXPECT_TRUE(RunProgram({"touch", odd}, Wait::UntilDone));
  EXPECT_TRUE(std::filesystem::exists(odd));
  EXPECT_FALSE(RunProgram({"false"}, Wait::UntilDone));
  // A program that cannot be found counts as a failure even when its end is not waited for.
  EXPECT_FALSE(RunProgram({"hidden-trail-no-such-program"}, Wait::UntilStarted));
}

}  // namespace
}  // namespace platform
