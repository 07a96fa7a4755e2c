/*
 * Turns the XML elements of a recipe into Layer values and the Settings of the whole sound.
 * ReadBody walks the children in order, hands layer elements to ReadLayer and calls itself for
 * nested <later> blocks, all of them appending to the same vector. In ReadLayer the source's kind
 * gives the presets and the usual pitch, and other absent attributes leave the defaults of Layer
 * in place. RejectUnknown is called only once an element's attributes have been asked for, so a
 * new attribute must be read before it.
 */
#include "sound/reader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "platform/load_error.h"
#include "platform/scene_file/attributes.h"
#include "platform/scene_file/words.h"
#include "sound/source.h"

namespace sound {

namespace {

using platform::Attributes;
using platform::XmlElement;

// A pitch in Hz, or a note such as "a4", "c#5" or "eb2".
std::optional<double> ReadPitch(Attributes& attributes, std::string_view name) {
  const auto text = attributes.Text(name);
  if (!text) return std::nullopt;
  // A plain number is taken as Hz before any note is tried.
  if (const auto hz = platform::ParseNumber(*text)) {
    if (*hz < 10 || *hz > 20000) attributes.Fail("'" + std::string(name) + "' must be from 10 to 20000 Hz");
    return hz;
  }
  constexpr std::string_view LETTERS = "cdefgab";
  constexpr std::array<int, 7> STEPS = {0, 2, 4, 5, 7, 9, 11};
  std::string_view note = *text;
  // Only the letter may be a capital. It is taken before the accidental, so "bb2" is the note b,
  // then a flat.
  const size_t letter = note.empty() ? std::string_view::npos : LETTERS.find(static_cast<char>(std::tolower(note[0])));
  if (letter != std::string_view::npos) {
    int key = STEPS[letter];
    note.remove_prefix(1);
    if (!note.empty() && (note[0] == '#' || note[0] == 'b')) {
      key += note[0] == '#' ? 1 : -1;
      note.remove_prefix(1);
    }
    if (const auto octave = platform::ParseNumber(note);
        octave && *octave == std::floor(*octave) && *octave >= 0 && *octave <= 9) {
      // Key 69 is a4, at 440 Hz: 9 + 12 * 5 - 69 = 0. For "eb2" it is 3 + 36 - 69 = -30 semitones,
      // about 77.8 Hz. The notes allowed run from about 15 Hz (cb0) to 16744 Hz (b#9), so they
      // need no check against the range in Hz.
      return 440 * std::pow(2.0, (key + 12 * (*octave + 1) - 69) / 12);
    }
  }
  attributes.Fail("'" + std::string(name) + "' must be a pitch in Hz or a note such as a4, not '" + std::string(*text) +
                  "'");
}

// "depth" or "depth rate".
void ReadPair(Attributes& attributes, std::string_view name, double& depth, double& rate) {
  std::array<double, 2> numbers{};
  size_t count = 0;
  std::string_view text = attributes.Text(name).value_or("");
  bool numeric = true;
  // Words past the second are counted but not stored, so that a third one is refused below.
  for (std::string_view word; !(word = platform::TakeWordBy(text, platform::IsBlankOrComma)).empty(); ++count) {
    const auto number = platform::ParseNumber(word);
    numeric = numeric && number;
    if (number && count < numbers.size()) numbers[count] = *number;
  }
  // An absent or blank attribute leaves both defaults; a depth alone leaves the rate's.
  if (count == 0) return;
  if (!numeric || count > 2 || numbers[0] < 0 || (count == 2 && numbers[1] <= 0)) {
    attributes.Fail("'" + std::string(name) + "' must be a depth, and maybe a rate above 0");
  }
  depth = numbers[0];
  if (count == 2) rate = numbers[1];
}

// Both ends of the range are allowed.
void Within(Attributes& attributes, std::string_view name, double value, double low, double high) {
  if (value < low || value > high) {
    attributes.Fail("'" + std::string(name) + "' must be from " + platform::Quoted(std::to_string(low)) + " to " +
                    platform::Quoted(std::to_string(high)));
  }
}

}  // namespace

bool IsLayer(std::string_view element) { return FindSource(element) != nullptr; }

Layer ReadLayer(const XmlElement& element, const platform::Source& source) {
  const SourceKind* kind = FindSource(element.name);
  if (!kind) throw platform::LoadError(source.file, element.line, "unknown layer <" + element.name + ">");
  Attributes attributes(element, source);
  attributes.RejectChildren();
  Layer layer{.source = kind->source, .where = source.file + ":" + std::to_string(element.line)};

  // A kind has either named presets, the first being the default, or a numeric size within its own
  // limits. For a kind with neither, 'preset' is never asked for and the field stays 0.
  if (kind->presets.size() > 0) {
    layer.preset = attributes.Choice<int>("preset", kind->presets).value_or(0);
  } else if (const auto sizes = kind->sizes) {
    layer.preset = attributes.Count("preset").value_or(sizes->usual);
    Within(attributes, "preset", layer.preset, sizes->least, sizes->most);
  }
  // The field is written only when the attribute is there, so a default outside the range, such as
  // the -1 of 'hardness', still marks a value that was not given.
  const auto number = [&](std::string_view name, double& field, double low, double high) {
    if (const auto value = attributes.Number(name)) {
      Within(attributes, name, *value, low, high);
      field = *value;
    }
  };
  number("at", layer.at, 0, 60);
  number("length", layer.length, 0, 60);
  layer.pitch = ReadPitch(attributes, "pitch").value_or(kind->pitch);
  number("sweep", layer.sweep, 0.01, 100);
  number("strength", layer.strength, 0, 1);
  number("attack", layer.attack, 0, 30);
  number("release", layer.release, 0, 30);
  double gain_db = 0;
  number("gain", gain_db, -60, 24);
  // Decibels to a linear factor: -20 gives 0.1, and an absent gain of 0 gives 1.
  layer.gain = std::pow(10.0, gain_db / 20);
  number("pan", layer.pan, -1, 1);

  int filters = 0;
  // All three names are read even after one is found, so that two filters on a layer are noticed.
  // A cutoff may be a note as well as Hz.
  for (const auto& [name, kind_of] : {std::pair{"low", Filter::Low}, {"high", Filter::High}, {"band", Filter::Band}}) {
    if (const auto cutoff = ReadPitch(attributes, name)) {
      layer.filter = kind_of;
      layer.cutoff = *cutoff;
      ++filters;
    }
  }
  if (filters > 1) attributes.Fail("a layer takes one of 'low', 'high' and 'band'");
  number("q", layer.q, 0.1, 30);
  number("fsweep", layer.cutoff_sweep, 0.01, 100);

  if (const auto repeat = attributes.Count("repeat")) {
    Within(attributes, "repeat", *repeat, 1, 2000);
    layer.repeat = *repeat;
  }
  number("every", layer.every, 0.001, 60);
  number("jitter", layer.jitter, 0, 2);
  number("spread", layer.spread, 0, 24);
  number("scatter", layer.scatter, 0, 2);
  number("fade", layer.fade, -60, 12);
  ReadPair(attributes, "swell", layer.swell, layer.swell_rate);
  ReadPair(attributes, "wobble", layer.wobble, layer.wobble_rate);
  ReadPair(attributes, "vibrato", layer.vibrato, layer.vibrato_rate);
  // ReadPair sets no upper limit on a depth, so these two are checked here.
  Within(attributes, "swell", layer.swell, 0, 1);
  Within(attributes, "wobble", layer.wobble, 0, 1);
  number("drift", layer.drift, 0, 6);
  number("wander", layer.wander, 0, 24);
  number("hardness", layer.hardness, 0, 1);
  number("position", layer.position, 0, 1);
  number("objects", layer.objects, 0, 128);
  number("rate", layer.rate, 0.5, 12);
  number("formants", layer.formants, 0.5, 2);
  attributes.RejectUnknown();
  return layer;
}

void ReadBody(const XmlElement& element, const platform::Source& source, std::vector<Layer>& layers,
              Settings& settings) {
  for (const XmlElement& child : element.children) {
    if (child.name == "later") {
      Attributes attributes(child, source);
      const double by = attributes.Required(attributes.Number("by"), "by");
      Within(attributes, "by", by, 0, 60);
      attributes.RejectUnknown();
      // An index, not an iterator, as the nested call may make the vector grow and move.
      const size_t first = layers.size();
      // The nested block starts with what is already set, so an earlier <set> still wins inside
      // it. Its least length starts at 0, so that only a length named inside is moved by the
      // delay.
      Settings later{settings.reverb, settings.room, 0, settings.tier};
      ReadBody(child, source, layers, later);
      // Nested delays add up: a layer at 1 inside by="2" inside by="3" starts at 6.
      for (size_t i = first; i < layers.size(); ++i) layers[i].at += by;
      settings.reverb = later.reverb;
      settings.room = later.room;
      settings.tier = later.tier;
      // A length of 4 inside by="3" asks for 7 seconds from the start of the sound. Without the
      // test, a block that names no length would still ask for 3.
      if (later.least_length > 0) settings.least_length = std::max(settings.least_length, later.least_length + by);
    } else if (child.name == "set") {
      Attributes attributes(child, source);
      attributes.RejectChildren();
      const auto length = attributes.Positive("length");
      const auto reverb = attributes.Number("reverb");
      const auto room = attributes.Number("room");
      const auto tier = attributes.Text("tier");
      if ((reverb && (*reverb < 0 || *reverb > 1)) || (room && (*room < 0 || *room > 1))) {
        attributes.Fail("'reverb' and 'room' must be from 0 to 1");
      }
      attributes.RejectUnknown();
      if (length) settings.least_length = std::max(settings.least_length, *length);
      // The range was checked above even for a value that an earlier <set> overrides.
      if (!settings.reverb) settings.reverb = reverb;
      if (!settings.room) settings.room = room;
      if (!settings.tier && tier) settings.tier = std::string(*tier);
    } else if (IsLayer(child.name)) {
      layers.push_back(ReadLayer(child, source));
    } else {
      throw platform::LoadError(source.file, child.line, "unknown layer or kind <" + child.name + ">");
    }
  }
}

}  // namespace sound
