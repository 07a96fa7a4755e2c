#pragma once

#include <memory>

#include "desktop/canvas.h"

struct SDL_Window;

namespace desktop {

// A canvas whose frames appear in a window.
class Screen {
 public:
  virtual ~Screen() = default;

  virtual Canvas& canvas() = 0;
  // In pixels, of which a high-DPI window has more than it has points.
  virtual Vec2 size() const = 0;
  virtual void Present() = 0;
  // Whether Present() waits for the display's next refresh.
  virtual bool PresentingWaits() const = 0;
};

// Null when no graphics card can draw into the window. SDL_RENDER_DRIVER=software or =opengl overrides the choice.
std::unique_ptr<Screen> OpenGpuScreen(SDL_Window* window);
std::unique_ptr<Screen> OpenSoftwareScreen(SDL_Window* window);

}  // namespace desktop
