#include "desktop/fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <array>
#include <cmath>

#include "desktop/sdl.h"
#include "platform/string_map.h"

namespace desktop {
namespace {

using Face = Owned<TTF_Font, TTF_CloseFont>;

constexpr SDL_Color WHITE{255, 255, 255, 255};
// Texts are measured at one large size and scaled, so that the answers do not depend on the window.
constexpr int MEASURING_SIZE = 256;
// Sizes are whole points; at an eighth of 72 dots an inch, a point is an eighth of a pixel.
constexpr int POINTS_PER_PIXEL = 8;
constexpr int DOTS_PER_INCH = 72 / POINTS_PER_PIXEL;
constexpr double SYMBOL_SIZE = 110;     // a text symbol then stands as high as a pictogram
constexpr size_t KEPT_PICTOGRAMS = 96;  // about 9 MB

constexpr std::string_view PICTOGRAM_SELECTOR = "\uFE0F";
constexpr std::string_view TEXT_SELECTOR = "\uFE0E";

std::string WithoutVariationSelectors(std::string_view glyph) {
  std::string plain(glyph);
  for (const std::string_view selector : {PICTOGRAM_SELECTOR, TEXT_SELECTOR}) {
    for (size_t at; (at = plain.find(selector)) != std::string::npos;) plain.erase(at, selector.size());
  }
  return plain;
}

bool HasEveryCharacter(TTF_Font* face, std::string_view text) {
  while (!text.empty()) {
    FcChar32 character = 0;
    const int length = FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(text.data()), &character, text.size());
    if (length <= 0 || !TTF_GlyphIsProvided32(face, character)) return false;
    text.remove_prefix(length);
  }
  return true;
}

// Starts the font library, and stops it once the faces have been closed.
struct FontLibrary {
  FontLibrary() {
    if (TTF_Init() != 0) ThrowSdlError("cannot start the font library");
  }
  ~FontLibrary() { TTF_Quit(); }
};

}  // namespace

struct Fonts::State {
  using Faces = std::array<Face, 4>;  // plain and bold, sans and serif

  FontLibrary library;
  Owned<FcConfig, FcConfigDestroy> installed;
  Faces measuring;
  Faces drawing;
  Face emoji;
  platform::StringMap<std::vector<Bitmap>> pictograms;  // each half the size of the one before

  Face Open(const std::string& family, const std::string& style) {
    if (!installed) installed.reset(FcInitLoadConfigAndFonts());
    const std::string name = family + ":style=" + style;
    const Owned<FcPattern, FcPatternDestroy> wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
    const Owned<FcObjectSet, FcObjectSetDestroy> fields(FcObjectSetBuild(FC_FILE, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(installed.get(), wanted.get(), fields.get()));
    FcChar8* file = nullptr;
    if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
      throw std::runtime_error("the font \"" + family + "\" is not installed");
    }
    Face face(TTF_OpenFont(reinterpret_cast<const char*>(file), MEASURING_SIZE));
    if (!face) ThrowSdlError("cannot open the font \"" + family + "\"");
    return face;
  }

  TTF_Font* TextFace(Faces& faces, const platform::Font& font) {
    Face& face = faces[font.serif * 2 + font.bold];
    if (!face) {
      face = Open(font.serif ? "DejaVu Serif" : "DejaVu Sans", font.bold ? "Bold:width=100" : "Book:width=100");
      // Letters are not moved to whole pixels, so a line is as wide as it was measured.
      TTF_SetFontHinting(face.get(), &faces == &drawing ? TTF_HINTING_LIGHT_SUBPIXEL : TTF_HINTING_NONE);
    }
    return face.get();
  }
};

Fonts::Fonts() : state_(std::make_unique<State>()) {}
Fonts::~Fonts() = default;

double Fonts::Width(std::string_view text, const platform::Font& font) {
  int width = 0;
  TTF_SizeUTF8(state_->TextFace(state_->measuring, font), std::string(text).c_str(), &width, nullptr);
  return width * font.size / MEASURING_SIZE;
}

double Fonts::LineHeight(const platform::Font& font) {
  return TTF_FontLineSkip(state_->TextFace(state_->measuring, font)) * font.size / MEASURING_SIZE;
}

Bitmap Fonts::DrawText(std::string_view text, const platform::Font& font) {
  TTF_Font* face = state_->TextFace(state_->drawing, font);
  const int points = std::lround(font.size * POINTS_PER_PIXEL);
  if (points < POINTS_PER_PIXEL || TTF_SetFontSizeDPI(face, points, DOTS_PER_INCH, DOTS_PER_INCH) != 0) return {};
  return ToBitmap(Surface(TTF_RenderUTF8_Blended(face, std::string(text).c_str(), WHITE)));
}

const Bitmap& Fonts::Pictogram(std::string_view glyph, double height) {
  const std::string plain = WithoutVariationSelectors(glyph);
  if (state_->pictograms.size() >= KEPT_PICTOGRAMS && !state_->pictograms.contains(plain)) state_->pictograms.clear();
  std::vector<Bitmap>& sizes = state_->pictograms[plain];

  if (sizes.empty()) {
    if (!state_->emoji) state_->emoji = state_->Open("Noto Color Emoji", "Regular");
    Bitmap& full = sizes.emplace_back();
    if (HasEveryCharacter(state_->emoji.get(), plain)) {
      full = ToBitmap(Surface(TTF_RenderUTF8_Blended(state_->emoji.get(), plain.c_str(), WHITE)), Alpha::Multiplied);
      // The font library keeps a copy of every colour glyph that it has drawn, which would double what is kept here.
      // Setting the size again empties its store.
      TTF_SetFontSize(state_->emoji.get(), MEASURING_SIZE);
    }
    if (full.empty() && HasEveryCharacter(state_->TextFace(state_->measuring, {}), plain)) {
      full = DrawText(plain, {.size = SYMBOL_SIZE});
    }
  }

  // Smooth scaling skips pixels when it shrinks by more than half.
  size_t level = 0;
  for (; sizes[level].height() > std::max(2 * height, 2.0); ++level) {
    if (level + 1 == sizes.size()) sizes.push_back(sizes.back().Halved());
  }
  return sizes[level];
}

}  // namespace desktop
