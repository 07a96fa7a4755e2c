#pragma once

struct SDL_Window;

namespace desktop {

// When SDL can tell the frame that the window manager draws around a window.
enum class FrameNews {
  Now,        // it knows already, or never will: there is no window manager, or it is not asked
  Soon,       // the manager has been asked, and its answer comes with the window's events
  OnceShown,  // the manager tells only when the window is on the screen
};

// Asks the window manager about the frame of a window that is not yet shown.
FrameNews AskForFrame(SDL_Window* window);

}  // namespace desktop
