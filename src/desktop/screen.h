#pragma once

#include <memory>
#include <vector>

#include "desktop/canvas.h"

struct SDL_Rect;
struct SDL_Surface;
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
  // What the window showed has been lost, by being covered or hidden: the next frame is shown whole.
  virtual void Expose() {}
};

// Copies a frame into a surface of the same size or smaller, in bands of rows on the crew's threads when there is
// one, and gives the parts of the surface that now differ from what it held, in bands of whole rows; all of it when
// `whole`, or when the surface's pixels are of another form than the frame's.
std::vector<SDL_Rect> CopyFrame(const Bitmap& frame, SDL_Surface& out, CanvasCrew* crew, bool whole);

// Null when no graphics card can draw into the window. SDL_RENDER_DRIVER=software or =opengl overrides the choice.
std::unique_ptr<Screen> OpenGpuScreen(SDL_Window* window);
std::unique_ptr<Screen> OpenSoftwareScreen(SDL_Window* window);

}  // namespace desktop
