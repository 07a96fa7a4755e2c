#include "desktop/reference_frame.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "desktop/sdl.h"

namespace desktop {
namespace {

using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

constexpr int SPRITES_A_SIDE = 10;
constexpr int SPRITE_SIZE = 128;  // on the field's height
constexpr Pixel BACKGROUND = 0xff203050;
constexpr Pixel SPRITE = 0x80604020;

Texture MakeTexture(SDL_Renderer* renderer, const Bitmap& bitmap, SDL_BlendMode mode) {
  Texture texture(SDL_CreateTextureFromSurface(renderer, ToSurface(bitmap).get()));
  if (!texture) ThrowSdlError("cannot make the reference frame");
  SDL_SetTextureBlendMode(texture.get(), mode);
  return texture;
}

// An opaque texture of one colour, the same as MakeTexture would give, but filled a few rows at a time. Made from a
// whole bitmap and a surface first, a large screen's background would be held three times over for a moment, which
// at 3840 x 2160 is 66 MB more than the texture alone: enough to set the peak of a process that holds a game.
Texture MakeOpaqueTexture(SDL_Renderer* renderer, int width, int height, Pixel colour) {
  constexpr int ROWS_AT_ONCE = 16;
  Texture texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
  if (!texture) ThrowSdlError("cannot make the reference frame");
  const std::vector<Pixel> rows(static_cast<size_t>(width) * ROWS_AT_ONCE, colour);
  for (int top = 0; top < height; top += ROWS_AT_ONCE) {
    const SDL_Rect band{0, top, width, std::min(ROWS_AT_ONCE, height - top)};
    SDL_UpdateTexture(texture.get(), &band, rows.data(), width * static_cast<int>(sizeof(Pixel)));
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
  return texture;
}

}  // namespace

struct ReferenceFrame::State {
  State(int width, int height)
      : width(width),
        height(height),
        sprite_size(static_cast<int>(std::lround(SPRITE_SIZE * height / platform::FIELD_HEIGHT))) {}

  int width;
  int height;
  int sprite_size;
  Surface target{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888)};
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer{SDL_CreateSoftwareRenderer(target.get())};
  Texture background = MakeOpaqueTexture(renderer.get(), width, height, BACKGROUND);
  Texture sprite = MakeTexture(renderer.get(), Bitmap(sprite_size, sprite_size, SPRITE), SDL_BLENDMODE_BLEND);
};

ReferenceFrame::ReferenceFrame(int width, int height) : state_(std::make_unique<State>(width, height)) {}
ReferenceFrame::~ReferenceFrame() = default;

void ReferenceFrame::Draw() {
  const State& state = *state_;
  SDL_Renderer* renderer = state.renderer.get();
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, state.background.get(), nullptr, nullptr);
  const int side = state.sprite_size;
  for (int row = 0; row < SPRITES_A_SIDE; ++row) {
    for (int column = 0; column < SPRITES_A_SIDE; ++column) {
      const SDL_Rect place{column * (state.width - side) / SPRITES_A_SIDE, row * (state.height - side) / SPRITES_A_SIDE,
                           side, side};
      SDL_RenderCopy(renderer, state.sprite.get(), nullptr, &place);
    }
  }
  SDL_RenderPresent(renderer);
}

}  // namespace desktop
