#include "desktop/reference_frame.h"

#include "desktop/sdl.h"

namespace desktop {
namespace {

using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

constexpr int WIDTH = platform::WIDEST_FIELD;
constexpr int HEIGHT = platform::FIELD_HEIGHT;
constexpr int SPRITES_A_SIDE = 10;
constexpr int SPRITE_SIZE = 128;
constexpr Pixel BACKGROUND = 0xff203050;
constexpr Pixel SPRITE = 0x80604020;

Texture MakeTexture(SDL_Renderer* renderer, const Bitmap& bitmap, SDL_BlendMode mode) {
  Texture texture(SDL_CreateTextureFromSurface(renderer, ToSurface(bitmap).get()));
  if (!texture) ThrowSdlError("cannot make the reference frame");
  SDL_SetTextureBlendMode(texture.get(), mode);
  return texture;
}

}  // namespace

struct ReferenceFrame::State {
  Surface target{SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_XRGB8888)};
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer{SDL_CreateSoftwareRenderer(target.get())};
  Texture background = MakeTexture(renderer.get(), Bitmap(WIDTH, HEIGHT, BACKGROUND), SDL_BLENDMODE_NONE);
  Texture sprite = MakeTexture(renderer.get(), Bitmap(SPRITE_SIZE, SPRITE_SIZE, SPRITE), SDL_BLENDMODE_BLEND);
};

ReferenceFrame::ReferenceFrame() : state_(std::make_unique<State>()) {}
ReferenceFrame::~ReferenceFrame() = default;

void ReferenceFrame::Draw() {
  SDL_Renderer* renderer = state_->renderer.get();
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, state_->background.get(), nullptr, nullptr);
  for (int row = 0; row < SPRITES_A_SIDE; ++row) {
    for (int column = 0; column < SPRITES_A_SIDE; ++column) {
      const SDL_Rect place{column * (WIDTH - SPRITE_SIZE) / SPRITES_A_SIDE,
                           row * (HEIGHT - SPRITE_SIZE) / SPRITES_A_SIDE, SPRITE_SIZE, SPRITE_SIZE};
      SDL_RenderCopy(renderer, state_->sprite.get(), nullptr, &place);
    }
  }
  SDL_RenderPresent(renderer);
}

}  // namespace desktop
