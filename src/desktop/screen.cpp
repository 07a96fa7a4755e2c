#include "desktop/screen.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <utility>

#include "desktop/canvas_crew.h"
#include "desktop/sdl.h"

namespace desktop {
namespace {

using platform::Blend;
using GpuRenderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;

// Rows of a frame copied into a window as one piece of the work, and sent to the display together where they changed.
constexpr int COPIED_ROWS = 32;
constexpr size_t COMPARED_BYTES = 1024;  // of a row, compared and copied at once

struct GpuImage : Image {
  using Image::Image;
  Owned<SDL_Texture, SDL_DestroyTexture> texture;
};

// SDL's own modes expect colours that are not yet multiplied by their alpha.
SDL_BlendMode ModeFor(Blend blend) {
  const SDL_BlendFactor top = blend == Blend::Multiply ? SDL_BLENDFACTOR_DST_COLOR : SDL_BLENDFACTOR_ONE;
  const SDL_BlendFactor below = blend == Blend::Add ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
  return SDL_ComposeCustomBlendMode(top, below, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDOPERATION_ADD);
}

class GpuScreen : public Screen, Canvas {
 public:
  explicit GpuScreen(GpuRenderer renderer) : renderer_(std::move(renderer)) {}

  Canvas& canvas() override { return *this; }
  Vec2 size() const override {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
  }
  void Present() override { SDL_RenderPresent(renderer_.get()); }
  bool PresentingWaits() const override {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
  }

 private:
  std::unique_ptr<Image> Adopt(Bitmap bitmap) override {
    auto image = std::make_unique<GpuImage>(bitmap.size());
    image->texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           bitmap.width(), bitmap.height()));
    if (!image->texture) return nullptr;
    SDL_UpdateTexture(image->texture.get(), nullptr, bitmap.row(0), bitmap.width() * sizeof(Pixel));
    SDL_SetTextureScaleMode(image->texture.get(), SDL_ScaleModeLinear);
    return image;
  }

  void Clear(Vec2) override {
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
  }

  void Draw(const Image& image, const Blit& blit) override {
    const Pixel tint = ToPixel(blit.tint);
    const auto vertex = [&](double across, double down) {
      const Vec2 source{blit.source.x + blit.source.w * across, blit.source.y + blit.source.h * down};
      const Vec2 at = blit.place.Apply(source);
      return SDL_Vertex{{static_cast<float>(at.x), static_cast<float>(at.y)},
                        {static_cast<Uint8>(tint >> 16), static_cast<Uint8>(tint >> 8), static_cast<Uint8>(tint),
                         static_cast<Uint8>(tint >> 24)},
                        {static_cast<float>(source.x / image.size().x), static_cast<float>(source.y / image.size().y)}};
    };
    const std::array corners{vertex(0, 0), vertex(1, 0), vertex(1, 1), vertex(0, 1)};
    constexpr std::array TRIANGLES{0, 1, 2, 0, 2, 3};
    const SDL_Rect clip{blit.clip.left, blit.clip.top, blit.clip.width(), blit.clip.height()};

    SDL_Texture* texture = static_cast<const GpuImage&>(image).texture.get();
    SDL_SetTextureBlendMode(texture, ModeFor(blit.blend));
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    SDL_RenderGeometry(renderer_.get(), texture, corners.data(), corners.size(), TRIANGLES.data(), TRIANGLES.size());
  }

  GpuRenderer renderer_;
};

// SDL's software renderer has neither the blend modes nor smooth turning, so frames are drawn in memory and copied.
// Only the rows that changed are copied and sent to the display, which at 3840 x 2160 would otherwise cost about as
// much as drawing a frame.
class SoftwareScreen : public Screen {
 public:
  explicit SoftwareScreen(SDL_Window* window) : window_(window) {}

  Canvas& canvas() override { return canvas_; }
  Vec2 size() const override {
    const SDL_Surface& out = surface();
    return {static_cast<double>(out.w), static_cast<double>(out.h)};
  }
  void Present() override {
    SDL_Surface& out = surface();
    // A window's surface is made anew when the window changes size, and then holds nothing yet.
    const Shown shown{reinterpret_cast<uintptr_t>(&out), reinterpret_cast<uintptr_t>(out.pixels), out.w, out.h};
    const bool whole = std::exchange(exposed_, false) || std::exchange(shown_, shown) != shown;
    const std::vector<SDL_Rect> rects = CopyFrame(canvas_.frame(), out, canvas_.crew(), whole);
    if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
  }
  // A window's surface is copied to the screen as soon as it is ready.
  bool PresentingWaits() const override { return false; }
  void Expose() override { exposed_ = true; }

 private:
  struct Shown {
    uintptr_t surface = 0;
    uintptr_t pixels = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Shown&, const Shown&) = default;
  };

  SDL_Surface& surface() const {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) ThrowSdlError("cannot draw into the window");
    return *surface;
  }

  SDL_Window* window_;
  MemoryCanvas canvas_;
  Shown shown_;
  bool exposed_ = true;
};

// Without a card Linux emulates one, which takes several times the memory and time of drawing in memory.
bool HasGraphicsCard() {
  if (std::string_view(SDL_GetPlatform()) != "Linux") return true;
  std::error_code error;
  return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                             [&error](const char* device) { return std::filesystem::exists(device, error); });
}

}  // namespace

std::vector<SDL_Rect> CopyFrame(const Bitmap& frame, SDL_Surface& out, CanvasCrew* crew, bool whole) {
  const int width = std::min(frame.width(), out.w);
  const int height = std::min(frame.height(), out.h);
  if (width <= 0 || height <= 0) return {};
  // Rows of the frame's own form are compared and copied as they are; others are converted, all of them.
  const bool same_form = out.format->format == SDL_PIXELFORMAT_XRGB8888;
  const int bands = (height + COPIED_ROWS - 1) / COPIED_ROWS;
  std::vector<uint8_t> changed(bands, 0);
  const auto copy = [&](int band) {
    const int top = band * COPIED_ROWS;
    const int rows = std::min(COPIED_ROWS, height - top);
    auto* to = static_cast<uint8_t*>(out.pixels) + static_cast<ptrdiff_t>(top) * out.pitch;
    if (!same_form) {
      SDL_ConvertPixels(width, rows, SDL_PIXELFORMAT_XRGB8888, frame.row(top), frame.width() * sizeof(Pixel),
                        out.format->format, to, out.pitch);
      changed[band] = 1;
      return;
    }
    const size_t bytes = width * sizeof(Pixel);
    for (int y = top; y < top + rows; ++y, to += out.pitch) {
      const auto* from = reinterpret_cast<const uint8_t*>(frame.row(y));
      if (whole) {
        std::memcpy(to, from, bytes);
        changed[band] = 1;
        continue;
      }
      // A piece at a time, so that what is copied is still at hand from comparing, and what is the same is not written.
      for (size_t at = 0; at < bytes; at += COMPARED_BYTES) {
        const size_t piece = std::min(COMPARED_BYTES, bytes - at);
        if (std::memcmp(to + at, from + at, piece) == 0) continue;
        std::memcpy(to + at, from + at, piece);
        changed[band] = 1;
      }
    }
  };
  if (crew) {
    crew->Share(bands, copy);
  } else {
    for (int band = 0; band < bands; ++band) copy(band);
  }

  std::vector<SDL_Rect> rects;
  for (int band = 0; band < bands; ++band) {
    if (!changed[band]) continue;
    const int top = band * COPIED_ROWS;
    const int bottom = std::min(top + COPIED_ROWS, height);
    if (!rects.empty() && rects.back().y + rects.back().h == top) {
      rects.back().h = bottom - rects.back().y;
    } else {
      rects.push_back({0, top, width, bottom - top});
    }
  }
  return rects;
}

std::unique_ptr<Screen> OpenGpuScreen(SDL_Window* window) {
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (driver ? SDL_strcasecmp(driver, "software") == 0 : !HasGraphicsCard()) return nullptr;
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  GpuRenderer renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), ModeFor(Blend::Multiply)) != 0) return nullptr;
  return std::make_unique<GpuScreen>(std::move(renderer));
}

std::unique_ptr<Screen> OpenSoftwareScreen(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return std::make_unique<SoftwareScreen>(window);
}

}  // namespace desktop
