#include "desktop/window.h"

#include <chrono>
#include <thread>
#include <utility>

#include "desktop/closing_signals.h"
#include "desktop/cursors.h"
#include "desktop/frame_clock.h"
#include "desktop/game_sounds.h"
#include "desktop/game_time.h"
#include "desktop/input.h"
#include "desktop/offscreen.h"
#include "desktop/renderer.h"
#include "desktop/screen.h"
#include "desktop/sdl.h"
#include "desktop/speakers.h"
#include "desktop/window_frame.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/message_bus.h"
#include "platform/messages.h"
#include "platform/module_loader.h"
#include "platform/os_services.h"
#include "platform/platform.h"

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using platform::FIELD_HEIGHT;
using platform::FIELD_WIDTH;
using platform::WIDEST_FIELD;

constexpr int USUAL_REFRESH_RATE = 60;
constexpr int SMALLEST_WIDTH = 640;
constexpr int SMALLEST_HEIGHT = 480;
// How long a window manager has to tell the frame that it draws, and how often it is looked for.
constexpr double FRAME_WAIT = 0.5;
constexpr double FRAME_POLL = 0.005;

// The connection to the display.
struct Video {
  Video() {
    // The window's loop hears of the signals that ask it to close itself (ClosingSignals).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) ThrowSdlError("cannot open the display");
    // SDL's last resort is a driver that shows nothing, and a game that nobody can see or close.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
      throw std::runtime_error("cannot open the display");
    }
  }
  ~Video() { SDL_Quit(); }
};

// Hidden, until it has its place.
Owned<SDL_Window, SDL_DestroyWindow> OpenWindow(const std::string& title) {
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  Owned<SDL_Window, SDL_DestroyWindow> window(SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, FIELD_WIDTH, FIELD_HEIGHT, flags));
  if (!window) ThrowSdlError("cannot open a window");
  SDL_SetWindowMinimumSize(window.get(), SMALLEST_WIDTH, SMALLEST_HEIGHT);
  return window;
}

platform::FrameExtents Frame(SDL_Window* window) {
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) return {};
  return {static_cast<double>(top), static_cast<double>(left), static_cast<double>(bottom), static_cast<double>(right)};
}

// Reads the window's events until the window manager has told its frame, for a while at most: a manager may draw none.
// The events stay queued for the game.
platform::FrameExtents AwaitFrame(SDL_Window* window) {
  const auto deadline = Clock::now() + Seconds(FRAME_WAIT);
  for (;;) {
    SDL_PumpEvents();
    const platform::FrameExtents frame = Frame(window);
    if (frame != platform::FrameExtents{} || Clock::now() >= deadline) return frame;
    std::this_thread::sleep_for(Seconds(FRAME_POLL));
  }
}

std::unique_ptr<Screen> OpenScreen(SDL_Window* window) {
  auto screen = OpenGpuScreen(window);
  return screen ? std::move(screen) : OpenSoftwareScreen(window);
}

class Window : platform::DisplayBackend {
 public:
  Window(platform::Platform& platform, Fonts& fonts, const WindowOptions& options)
      : platform_(platform), fonts_(fonts), options_(options) {
    const FrameNews news = AskForFrame(window_.get());
    Place(news == FrameNews::Soon ? AwaitFrame(window_.get()) : Frame(window_.get()));
    SDL_ShowWindow(window_.get());
    // A manager that tells the frame only now costs the window a move.
    if (news == FrameNews::OnceShown && !platform.display().fullscreen()) Place(AwaitFrame(window_.get()));
    SDL_StopTextInput();
    FitViewport();

    platform.display().Connect(*this);
    platform.mixer().Connect(speakers_);
    platform.os().Connect({.documents_dir = options.documents_dir,
                           .export_picture = [this](std::string_view res, const std::filesystem::path& file) {
                             return renderer_.painter().Export(res, file);
                           }});
  }

  void Run() {
    FrameClock clock(screen_->PresentingWaits());
    GameTime game_time;
    Clock::time_point last_tick = Clock::now();
    while (!platform_.os().quit_requested()) {
      const Clock::time_point now = Clock::now();
      const double seconds = Seconds(now - std::exchange(last_tick, now)).count();
      HandleEvents();
      game_time.Follow(seconds, [this](double tick) {
        const Clock::time_point begun = Clock::now();
        platform_.Advance(tick);
        return Seconds(Clock::now() - begun).count();
      });
      platform_.display().CountFrame(seconds);
      const bool shown = Draw();
      // A game that is closing shows its last frame and waits for no refresh after it.
      if (platform_.os().quit_requested()) break;
      // A minimised window presents nothing, and so cannot be paced by presenting.
      const double rate = RefreshRate();
      if (shown) {
        std::this_thread::sleep_until(clock.Next(Clock::now(), rate));
      } else {
        std::this_thread::sleep_until(now + Seconds(1 / rate));
      }
    }
  }

 private:
  // Gives the window the largest place that the usable part of its display has room for with the frame, or makes it
  // full screen where the field does not fit in a window.
  void Place(platform::FrameExtents frame) {
    const int index = std::max(0, SDL_GetWindowDisplayIndex(window_.get()));
    SDL_Rect screen{0, 0, static_cast<int>(WIDEST_FIELD), static_cast<int>(FIELD_HEIGHT)};
    SDL_GetDisplayBounds(index, &screen);
    SDL_Rect usable = screen;
    SDL_GetDisplayUsableBounds(index, &usable);
    platform::Display& display = platform_.display();
    display.SetScreenSize({static_cast<double>(screen.w), static_cast<double>(screen.h)});

    const auto place = platform::FitWindow({static_cast<double>(usable.x), static_cast<double>(usable.y),
                                            static_cast<double>(usable.w), static_cast<double>(usable.h)},
                                           frame);
    if (place) {
      SDL_SetWindowSize(window_.get(), static_cast<int>(place->w), static_cast<int>(place->h));
      SDL_SetWindowPosition(window_.get(), static_cast<int>(place->x), static_cast<int>(place->y));
    } else {
      display.ForceFullscreen();
    }
    if (display.fullscreen()) SetFullscreen(true);
  }

  bool SetFullscreen(bool on) override {
    return SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
  }

  int RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : USUAL_REFRESH_RATE;
  }

  void FitViewport() {
    const Vec2 size = screen_->size();
    if (size.x <= 0 || size.y <= 0) return;
    platform_.display().SetWindowSize(size);
    viewport_ = Viewport::Fit(size, platform_.display().width());
  }

  void HandleEvents() {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    if (closing_signals_.came()) platform_.os().Quit();
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) platform_.os().Quit();
      if (event.type == SDL_RENDER_DEVICE_RESET) renderer_.ForgetImages();
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) screen_->Expose();
      input_.Handle(event, viewport_, {static_cast<double>(width), static_cast<double>(height)});
    }

    // Text input brings up the input method or the on-screen keyboard, so it is on only while a field wants it.
    const bool typing = platform_.keyboard().IsTyping();
    if (typing && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!typing && SDL_IsTextInputActive()) SDL_StopTextInput();
  }

  // False when the window is minimised and nothing was presented.
  bool Draw() {
    if (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) return false;
    FitViewport();
    renderer_.DrawFrame(viewport_);
    screen_->Present();
    if (options_.frame_shown) options_.frame_shown();
    cursors_.Update(viewport_.scale);
    if (std::exchange(screenshot_wanted_, false)) {
      // The game waits for the answer, whether or not the file could be written.
      platform_.Guarded([this] { SaveScreenshot(); });
      platform_.Guarded([this] { platform_.bus().Send(platform::ScreenshotSaved{}); });
    }
    return true;
  }

  void SaveScreenshot() {
    std::filesystem::create_directories(options_.documents_dir);
    for (int number = 1;; ++number) {
      const auto file = options_.documents_dir / ("hidden-trail-screenshot-" + std::to_string(number) + ".png");
      if (!std::filesystem::exists(file)) return Offscreen(platform_, fonts_).SavePng(file);
    }
  }

  platform::Platform& platform_;
  Fonts& fonts_;
  WindowOptions options_;
  ClosingSignals closing_signals_;
  Video video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_ = OpenWindow(options_.title);
  std::unique_ptr<Screen> screen_ = OpenScreen(window_.get());
  Renderer renderer_{platform_, fonts_, screen_->canvas()};
  Cursors cursors_{platform_, renderer_.painter()};
  Speakers speakers_{options_.asset_dirs.empty() ? nullptr : GameSounds(options_.asset_dirs)};
  Input input_{platform_};
  Viewport viewport_ = Viewport::Fit({FIELD_WIDTH, FIELD_HEIGHT}, FIELD_WIDTH);
  bool screenshot_wanted_ = false;
  platform::Subscription screenshot_requests_ =
      platform_.bus().Subscribe<platform::SaveScreenshot>([this](auto&) { screenshot_wanted_ = true; });
};

}  // namespace

void PlayInWindow(platform::Platform& platform, platform::Game& game, Fonts& fonts, const WindowOptions& options) {
  Window window(platform, fonts, options);
  // A fault of the shared art stops the game before it starts: the game could show nothing without it.
  platform.loader().TakeSharedArt();
  platform.Launch(game);
  try {
    window.Run();
  } catch (...) {
    platform.Close();  // a failure of the window must not cost the player's progress
    throw;
  }
  platform.Close();
}

}  // namespace desktop
