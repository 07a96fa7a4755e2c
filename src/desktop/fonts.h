#pragma once

#include <memory>
#include <string_view>

#include "desktop/bitmap.h"
#include "platform/text_layout.h"

namespace desktop {

// The system's DejaVu and Noto Color Emoji fonts. Needs no display. A font that is not installed throws
// std::runtime_error when it is first wanted.
class Fonts : public platform::FontMetrics {
 public:
  Fonts();
  ~Fonts() override;

  double Width(std::string_view text, const platform::Font& font) override;
  double LineHeight(const platform::Font& font) override;

  // One line in white; the font's size is in pixels.
  Bitmap DrawText(std::string_view text, const platform::Font& font);
  // A colour pictogram, or a white symbol of the text font, at the best size for showing it `height` pixels high.
  // Empty when neither font has it. Several threads may ask at once, while no other call is made.
  std::shared_ptr<const Bitmap> Pictogram(std::string_view glyph, double height);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace desktop
