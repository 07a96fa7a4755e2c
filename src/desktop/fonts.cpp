#include "desktop/fonts.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>

#include "desktop/sdl.h"
#include "platform/late_library.h"
#include "platform/string_map.h"

namespace desktop {
namespace {

constexpr SDL_Color WHITE{255, 255, 255, 255};
// Texts are measured at one large size and scaled, so that the answers do not depend on the window.
constexpr int MEASURING_SIZE = 256;
// Sizes are whole points; at an eighth of 72 dots an inch, a point is an eighth of a pixel.
constexpr int POINTS_PER_PIXEL = 8;
constexpr int DOTS_PER_INCH = 72 / POINTS_PER_PIXEL;
constexpr double SYMBOL_SIZE = 110;     // a text symbol then stands as high as a pictogram
constexpr size_t KEPT_PICTOGRAMS = 96;  // about 9 MB

constexpr const char* EMOJI_FAMILY = "Noto Color Emoji";
constexpr const char* EMOJI_STYLE = "Regular";

// The text library, with the font and font-finding libraries that it brings, is not linked but opened when a text or a
// pictogram is first measured or made (platform/late_library.h): a start loads a dozen libraries fewer before it
// begins, and its first frame, which shows neither, never waits for them. The functions that the fonts call, by
// library:
#define TEXT_FUNCTIONS(FUNCTION)                     \
  FUNCTION(Init, TTF_Init)                           \
  FUNCTION(Quit, TTF_Quit)                           \
  FUNCTION(OpenFont, TTF_OpenFont)                   \
  FUNCTION(CloseFont, TTF_CloseFont)                 \
  FUNCTION(SetFontHinting, TTF_SetFontHinting)       \
  FUNCTION(SetFontSize, TTF_SetFontSize)             \
  FUNCTION(SetFontSizeDPI, TTF_SetFontSizeDPI)       \
  FUNCTION(SizeUTF8, TTF_SizeUTF8)                   \
  FUNCTION(FontLineSkip, TTF_FontLineSkip)           \
  FUNCTION(GlyphIsProvided32, TTF_GlyphIsProvided32) \
  FUNCTION(RenderUTF8_Blended, TTF_RenderUTF8_Blended)
#define FACE_FUNCTIONS(FUNCTION)              \
  FUNCTION(InitFreeType, FT_Init_FreeType)    \
  FUNCTION(DoneFreeType, FT_Done_FreeType)    \
  FUNCTION(NewMemoryFace, FT_New_Memory_Face) \
  FUNCTION(DoneFace, FT_Done_Face)            \
  FUNCTION(SelectSize, FT_Select_Size)        \
  FUNCTION(GetCharIndex, FT_Get_Char_Index)   \
  FUNCTION(LoadGlyph, FT_Load_Glyph)
#define FINDER_FUNCTIONS(FUNCTION)                           \
  FUNCTION(InitLoadConfigAndFonts, FcInitLoadConfigAndFonts) \
  FUNCTION(ConfigDestroy, FcConfigDestroy)                   \
  FUNCTION(NameParse, FcNameParse)                           \
  FUNCTION(PatternDestroy, FcPatternDestroy)                 \
  FUNCTION(ObjectSetBuild, FcObjectSetBuild)                 \
  FUNCTION(ObjectSetDestroy, FcObjectSetDestroy)             \
  FUNCTION(FontList, FcFontList)                             \
  FUNCTION(FontSetDestroy, FcFontSetDestroy)                 \
  FUNCTION(PatternGetString, FcPatternGetString)             \
  FUNCTION(Utf8ToUcs4, FcUtf8ToUcs4)
struct TextFunctions {
  LATE_LIBRARY_TABLE(TextFunctions, TEXT_FUNCTIONS)
};
struct FaceFunctions {
  LATE_LIBRARY_TABLE(FaceFunctions, FACE_FUNCTIONS)
};
struct FinderFunctions {
  LATE_LIBRARY_TABLE(FinderFunctions, FINDER_FUNCTIONS)
};
#undef TEXT_FUNCTIONS
#undef FACE_FUNCTIONS
#undef FINDER_FUNCTIONS
struct TextLibrary : TextFunctions, FaceFunctions, FinderFunctions {};

// Opened once for the whole process, as the system's loader holds a library once. Throws std::runtime_error when a
// library cannot be opened or lacks a function, and so does every later call, as a library that failed to open is not
// tried again.
const TextLibrary& Text() {
  static platform::LateLibrary text("libSDL2_ttf-2.0.so.0"), faces("libfreetype.so.6"), finder("libfontconfig.so.1");
  static const TextLibrary library{TextFunctions(text), FaceFunctions(faces), FinderFunctions(finder)};
  return library;
}

void CloseFace(TTF_Font* face) { Text().CloseFont(face); }
void DestroyConfig(FcConfig* config) { Text().ConfigDestroy(config); }
void DestroyPattern(FcPattern* pattern) { Text().PatternDestroy(pattern); }
void DestroyObjectSet(FcObjectSet* set) { Text().ObjectSetDestroy(set); }
void DestroyFontSet(FcFontSet* set) { Text().FontSetDestroy(set); }
void EndFreeType(FT_Library library) { Text().DoneFreeType(library); }
void EndFace(FT_Face face) { Text().DoneFace(face); }

using Face = Owned<TTF_Font, CloseFace>;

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
    const int length = Text().Utf8ToUcs4(reinterpret_cast<const FcChar8*>(text.data()), &character, text.size());
    if (length <= 0 || !Text().GlyphIsProvided32(face, character)) return false;
    text.remove_prefix(length);
  }
  return true;
}

// The one character of a text, or none when it has more or is not UTF-8.
std::optional<FcChar32> SingleCharacter(std::string_view text) {
  FcChar32 character = 0;
  const int length = Text().Utf8ToUcs4(reinterpret_cast<const FcChar8*>(text.data()), &character, text.size());
  if (length <= 0 || static_cast<size_t>(length) != text.size()) return std::nullopt;
  return character;
}

// A colour glyph as the font has it, laid out as a line of that one character would be: as wide as its advance and
// as high as the font's line, on its baseline. Empty when the face has no colour glyph for it.
Bitmap DrawColourGlyph(FT_Face face, FcChar32 character) {
  const FT_UInt index = Text().GetCharIndex(face, character);
  if (index == 0 || Text().LoadGlyph(face, index, FT_LOAD_COLOR) != 0) return {};
  const FT_GlyphSlotRec* slot = face->glyph;
  const FT_Bitmap& glyph = slot->bitmap;
  if (glyph.pixel_mode != FT_PIXEL_MODE_BGRA || glyph.width == 0 || glyph.rows == 0) return {};

  const auto ascender = static_cast<int>(face->size->metrics.ascender >> 6);
  const int width = std::max<int>(slot->advance.x >> 6, slot->bitmap_left + glyph.width);
  const int height = ascender - static_cast<int>(face->size->metrics.descender >> 6);
  if (width <= 0 || height <= 0) return {};
  // Its pixels are blue, green, red and alpha bytes, the colour already multiplied by the alpha.
  Bitmap bitmap(width, height);
  const int from = std::max(0, -slot->bitmap_left), to = std::min<int>(glyph.width, width - slot->bitmap_left);
  for (int row = 0; row < static_cast<int>(glyph.rows); ++row) {
    const int y = ascender - slot->bitmap_top + row;
    if (y < 0 || y >= height) continue;
    const uint8_t* source = glyph.buffer + static_cast<ptrdiff_t>(row) * glyph.pitch;
    Pixel* out = bitmap.row(y) + slot->bitmap_left;
    for (int x = from; x < to; ++x) {
      const uint8_t* bytes = source + 4 * x;
      out[x] = Pixel{bytes[3]} << 24 | Pixel{bytes[2]} << 16 | Pixel{bytes[1]} << 8 | bytes[0];
    }
  }
  return bitmap;
}

// Starts the font library when first wanted, and stops it once the faces have been closed. From any thread.
class FontLibrary {
 public:
  void Start() {
    std::call_once(started_, [this] {
      if (Text().Init() != 0) ThrowSdlError("cannot start the font library");
      running_ = true;
    });
  }
  ~FontLibrary() {
    if (running_) Text().Quit();
  }

 private:
  std::once_flag started_;
  bool running_ = false;
};

}  // namespace

struct Fonts::State {
  using Faces = std::array<Face, 4>;  // plain and bold, sans and serif

  FontLibrary library;
  Owned<FcConfig, DestroyConfig> installed;
  Faces measuring;
  Faces drawing;
  Face emoji;
  // Pictograms are wanted by several threads at once, while a picture's layers are made side by side. The store is
  // theirs one at a time, but each decodes a single colour pictogram on a face that is its own meanwhile, as that is
  // the slow part; the text library's faces, which the others need, are one thread's at a time.
  std::mutex store_lock;
  std::mutex faces_lock;
  // The colour font's file, mapped once for all its faces, so that what they read of it is held once.
  struct Mapped {
    void* bytes = MAP_FAILED;
    size_t size = 0;
    ~Mapped() {
      if (bytes != MAP_FAILED) munmap(bytes, size);
    }
  };
  std::optional<Mapped> colour_file;
  struct ColourFace {
    Owned<FT_LibraryRec_, EndFreeType> library;  // outlives its face
    Owned<FT_FaceRec_, EndFace> face;
  };
  std::vector<std::unique_ptr<ColourFace>> idle_colour_faces;  // each one thread's at a time; declared after the file
  struct Pictogram {
    std::vector<std::shared_ptr<const Bitmap>> sizes;  // each half the size of the one before
    uint64_t last_use = 0;
  };
  platform::StringMap<Pictogram> pictograms;
  uint64_t uses = 0;

  Face Open(const std::string& family, const std::string& style) {
    const std::string file = Find(family, style);
    library.Start();
    Face face(Text().OpenFont(file.c_str(), MEASURING_SIZE));
    if (!face) ThrowSdlError("cannot open the font \"" + family + "\"");
    return face;
  }

  // A face of the colour font at its first fixed size, for this thread alone until it is given back: single colour
  // pictograms are read straight from it, which the text library would decode three times.
  std::unique_ptr<ColourFace> TakeColour() {
    {
      const std::scoped_lock lock(store_lock);
      if (!idle_colour_faces.empty()) {
        std::unique_ptr<ColourFace> face = std::move(idle_colour_faces.back());
        idle_colour_faces.pop_back();
        return face;
      }
    }
    const std::scoped_lock lock(faces_lock);
    if (!colour_file) {
      const std::string file = Find(EMOJI_FAMILY, EMOJI_STYLE);
      Mapped mapped;
      if (const int descriptor = open(file.c_str(), O_RDONLY); descriptor >= 0) {
        struct stat status {};
        if (fstat(descriptor, &status) == 0 && status.st_size > 0) {
          mapped.size = static_cast<size_t>(status.st_size);
          mapped.bytes = mmap(nullptr, mapped.size, PROT_READ, MAP_PRIVATE, descriptor, 0);
        }
        close(descriptor);
      }
      if (mapped.bytes == MAP_FAILED) throw std::runtime_error("cannot read the font \"" + file + "\"");
      colour_file.emplace(std::exchange(mapped.bytes, MAP_FAILED), mapped.size);
    }
    auto made = std::make_unique<ColourFace>();
    FT_Library library = nullptr;
    if (Text().InitFreeType(&library) == 0) made->library.reset(library);
    FT_Face face = nullptr;
    if (!made->library || Text().NewMemoryFace(made->library.get(), static_cast<const FT_Byte*>(colour_file->bytes),
                                               static_cast<FT_Long>(colour_file->size), 0, &face) != 0) {
      throw std::runtime_error("cannot open the font \"" + std::string(EMOJI_FAMILY) + "\"");
    }
    made->face.reset(face);
    if (face->num_fixed_sizes > 0) Text().SelectSize(face, 0);
    return made;
  }

  void GiveBackColour(std::unique_ptr<ColourFace> face) {
    const std::scoped_lock lock(store_lock);
    idle_colour_faces.push_back(std::move(face));
  }

  std::string Find(const std::string& family, const std::string& style) {
    if (!installed) installed.reset(Text().InitLoadConfigAndFonts());
    const std::string name = family + ":style=" + style;
    const Owned<FcPattern, DestroyPattern> wanted(Text().NameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
    const Owned<FcObjectSet, DestroyObjectSet> fields(Text().ObjectSetBuild(FC_FILE, nullptr));
    const Owned<FcFontSet, DestroyFontSet> found(Text().FontList(installed.get(), wanted.get(), fields.get()));
    FcChar8* file = nullptr;
    if (!found || found->nfont == 0 || Text().PatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
      throw std::runtime_error("the font \"" + family + "\" is not installed");
    }
    return reinterpret_cast<const char*>(file);
  }

  TTF_Font* TextFace(Faces& faces, const platform::Font& font) {
    Face& face = faces[font.serif * 2 + font.bold];
    if (!face) {
      face = Open(font.serif ? "DejaVu Serif" : "DejaVu Sans", font.bold ? "Bold:width=100" : "Book:width=100");
      // Letters are not moved to whole pixels, so a line is as wide as it was measured.
      Text().SetFontHinting(face.get(), &faces == &drawing ? TTF_HINTING_LIGHT_SUBPIXEL : TTF_HINTING_NONE);
    }
    return face.get();
  }
};

Fonts::Fonts() : state_(std::make_unique<State>()) {}
Fonts::~Fonts() = default;

double Fonts::Width(std::string_view text, const platform::Font& font) {
  int width = 0;
  Text().SizeUTF8(state_->TextFace(state_->measuring, font), std::string(text).c_str(), &width, nullptr);
  return width * font.size / MEASURING_SIZE;
}

double Fonts::LineHeight(const platform::Font& font) {
  return Text().FontLineSkip(state_->TextFace(state_->measuring, font)) * font.size / MEASURING_SIZE;
}

Bitmap Fonts::DrawText(std::string_view text, const platform::Font& font) {
  TTF_Font* face = state_->TextFace(state_->drawing, font);
  const int points = std::lround(font.size * POINTS_PER_PIXEL);
  if (points < POINTS_PER_PIXEL || Text().SetFontSizeDPI(face, points, DOTS_PER_INCH, DOTS_PER_INCH) != 0) return {};
  return ToBitmap(Surface(Text().RenderUTF8_Blended(face, std::string(text).c_str(), WHITE)));
}

std::shared_ptr<const Bitmap> Fonts::Pictogram(std::string_view glyph, double height) {
  const std::string plain = WithoutVariationSelectors(glyph);
  State& state = *state_;
  // Smooth scaling skips pixels when it shrinks by more than half.
  const auto sized = [height](std::vector<std::shared_ptr<const Bitmap>>& sizes) {
    size_t level = 0;
    for (; sizes[level]->height() > std::max(2 * height, 2.0); ++level) {
      if (level + 1 == sizes.size()) sizes.push_back(std::make_shared<const Bitmap>(sizes.back()->Halved()));
    }
    return sizes[level];
  };
  {
    const std::scoped_lock lock(state.store_lock);
    if (const auto kept = state.pictograms.find(plain); kept != state.pictograms.end()) {
      kept->second.last_use = ++state.uses;
      return sized(kept->second.sizes);
    }
  }

  // The faces are opened before anything is kept, so that a font that cannot be opened leaves no empty pictogram.
  Bitmap full;
  if (const std::optional<FcChar32> character = SingleCharacter(plain)) {
    std::unique_ptr<State::ColourFace> face = state.TakeColour();
    full = DrawColourGlyph(face->face.get(), *character);
    state.GiveBackColour(std::move(face));
  }
  if (full.empty()) {
    const std::scoped_lock lock(state.faces_lock);
    // A sequence of characters may be joined into one pictogram, which takes the text library's shaping; so does a
    // character that the colour font has at no size of its own.
    if (!state.emoji) state.emoji = state.Open(EMOJI_FAMILY, EMOJI_STYLE);
    if (HasEveryCharacter(state.emoji.get(), plain)) {
      full = ToBitmap(Surface(Text().RenderUTF8_Blended(state.emoji.get(), plain.c_str(), WHITE)), Alpha::Multiplied);
      // The font library keeps a copy of every colour glyph that it has drawn, which would double what is kept
      // here. Setting the size again empties its store.
      Text().SetFontSize(state.emoji.get(), MEASURING_SIZE);
    }
    if (full.empty() && HasEveryCharacter(state.TextFace(state.measuring, {}), plain)) {
      full = DrawText(plain, {.size = SYMBOL_SIZE});
    }
  }

  const std::scoped_lock lock(state.store_lock);
  auto& pictograms = state.pictograms;
  auto kept = pictograms.find(plain);  // another thread may have decoded it meanwhile
  if (kept == pictograms.end()) {
    if (pictograms.size() >= KEPT_PICTOGRAMS) {
      // The one that has gone unused the longest makes room; rooms share many pictograms, so the rest stay. What a
      // caller holds of it stays valid.
      pictograms.erase(std::ranges::min_element(pictograms, {}, [](const auto& one) { return one.second.last_use; }));
    }
    kept = pictograms.try_emplace(plain).first;
    kept->second.sizes.push_back(std::make_shared<const Bitmap>(std::move(full)));
  }
  kept->second.last_use = ++state.uses;
  return sized(kept->second.sizes);
}

}  // namespace desktop
