/*
 * Starts from the built-in defaults and lets each child of the config element override its part in
 * file order. Numbers pass through one strict parser, and a bad number or an unknown element
 * throws, so the caller never gets a half-read configuration.
 */
#include "platform/game_config.h"

#include <charconv>

#include "platform/load_error.h"
#include "platform/xml_file.h"

namespace platform {

namespace {

template <class Number>
std::optional<Number> Positive(const std::filesystem::path& file, const XmlElement& element, const std::string& name) {
  const std::string* text = element.Attribute(name);
  if (!text) return std::nullopt;
  Number number = 0;
  const char* end = text->data() + text->size();
  // The parse must use up the whole text, so "12px" is refused. An empty or overflowing number
  // leaves 0 behind, and the second test catches it; written as a negation, that test refuses NaN
  // too.
  if (std::from_chars(text->data(), end, number).ptr != end || !(number > 0)) {
    throw LoadError(file.string(), element.line, "\"" + name + "\" must be a number above 0");
  }
  return number;
}

std::string TextOrEmpty(const XmlElement& element, std::string_view name) {
  const std::string* text = element.Attribute(name);
  return text ? *text : "";
}

}  // namespace

GameConfig ReadGameConfig(const std::filesystem::path& file) {
  GameConfig config{.project_version = HIDDEN_TRAIL_VERSION, .engine_version = "1.0"};
  if (file.empty()) return config;

  for (const XmlElement& element : ReadXmlFile(file, "config").children) {
    if (element.name == "inventory") {
      config.visible_inventory_slots = Positive<int>(file, element, "slots").value_or(config.visible_inventory_slots);
    } else if (element.name == "hint" || element.name == "skip") {
      RechargeSeconds& seconds = element.name == "hint" ? config.hint : config.skip;
      // Both values are replaced together: a later element without "casual" clears an earlier
      // one's.
      seconds = {Positive<double>(file, element, "casual"), Positive<double>(file, element, "adv")};
    } else if (element.name == "link") {
      // A link without attributes still takes its slot, so those after it keep their places.
      config.more_games.push_back({TextOrEmpty(element, "mac"), TextOrEmpty(element, "other")});
    } else {
      throw LoadError(file.string(), element.line, "unknown element <" + element.name + ">");
    }
  }
  return config;
}

}  // namespace platform
