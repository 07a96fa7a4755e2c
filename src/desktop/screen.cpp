#include "desktop/screen.h"

#include <array>
#include <filesystem>

#include "desktop/sdl.h"

namespace desktop {
namespace {

using platform::Blend;
using GpuRenderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;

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
class SoftwareScreen : public Screen {
 public:
  explicit SoftwareScreen(SDL_Window* window) : window_(window) {}

  Canvas& canvas() override { return canvas_; }
  Vec2 size() const override { return {static_cast<double>(surface().w), static_cast<double>(surface().h)}; }
  void Present() override {
    const Bitmap& frame = canvas_.frame();
    const SDL_Surface& out = surface();
    SDL_ConvertPixels(std::min(frame.width(), out.w), std::min(frame.height(), out.h), SDL_PIXELFORMAT_XRGB8888,
                      frame.row(0), frame.width() * sizeof(Pixel), out.format->format, out.pixels, out.pitch);
    SDL_UpdateWindowSurface(window_);
  }
  // A window's surface is copied to the screen as soon as it is ready.
  bool PresentingWaits() const override { return false; }

 private:
  const SDL_Surface& surface() const {
    const SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) ThrowSdlError("cannot draw into the window");
    return *surface;
  }

  SDL_Window* window_;
  MemoryCanvas canvas_;
};

// Without a card Linux emulates one, which takes several times the memory and time of drawing in memory.
bool HasGraphicsCard() {
  if (std::string_view(SDL_GetPlatform()) != "Linux") return true;
  std::error_code error;
  return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                             [&error](const char* device) { return std::filesystem::exists(device, error); });
}

}  // namespace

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
