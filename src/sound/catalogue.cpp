/*
 * Builds a catalogue of sound recipes from the XML files of the asset folders and finds the recipe
 * that serves a path. Load lists the files, then has Loader read the texts, the tiers and, once
 * TakeKinds has lifted out the templates, the sounds and words. Find prefers a sound written for
 * the exact path and otherwise takes the first word whose parts are in the name. Either way Finish
 * works on a copy of the entry and settles its tier, pitch, take and length, with the variation
 * drawn from the name's last digit and a seed hashed from the path.
 */
#include "sound/catalogue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "platform/load_error.h"
#include "platform/scene_file/attributes.h"
#include "platform/scene_file/expander.h"
#include "platform/scene_file/words.h"
#include "platform/xml_file.h"
#include "sound/chance.h"
#include "sound/reader.h"
#include "sound/source.h"

namespace sound {

namespace fs = std::filesystem;
using platform::Channel;
using platform::XmlElement;

namespace {

constexpr std::string_view LEVELS_PREFIX = "assets/levels/";
constexpr std::string_view MUSIC_FOLDER = "music";
constexpr double LOOP_LENGTH = 12;  // seconds of an ambience loop that does not say
constexpr double LETTERS_A_SECOND = 14;
constexpr double VOICE_PAUSES = 0.6;  // seconds of breath around a line
constexpr double SHORTEST_VOICE = 1, LONGEST_VOICE = 40;
constexpr double LONGEST_EFFECT = 30;
constexpr int LOWEST_LEVEL = -20;     // dB under its tier's target that a sound may be brought to
constexpr double DEFAULT_VARY = 1.5;  // semitones by which a default's pitch follows its name
// How far, in units of `vary`, the pitch of a name ending in each digit moves: variants 1, 2 and 3 lie far apart.
constexpr std::array<double, 10> VARIANT_STEPS = {0, -1, 1, 0.5, -0.5, 1.5, -1.5, 0.25, -0.25, 0.75};
constexpr double SEEDED_SHARE = 0.3;  // and how far the name's seed moves it besides
// A numbered effect is also another take of the same act: its events come sooner or later by these shares (the
// whole sound quicker or slower), and it is struck softer or harder (-1 to 1): a struck bar's stick is that much
// harder by STRIKE_HARDNESS, every filter lies STRIKE_OCTAVES higher, and its first blow is struck that much
// stronger against what follows it.
constexpr std::array<double, 10> TAKE_PACES = {1, 0.86, 1.12, 0.93, 1.06, 0.8, 1.18, 0.96, 1.03, 0.9};
constexpr std::array<double, 10> TAKE_STRIKES = {0, -1, 1, 0.5, -0.5, -0.75, 0.75, 1, -1, 0.25};
constexpr double STRIKE_HARDNESS = 0.25, STRIKE_OCTAVES = 0.35, STRIKE_STRENGTH = 0.35;

// Elements with a meaning of their own, which no kind may take as its name.
constexpr std::array<std::string_view, 10> KEYWORDS = {"sound",    "words",  "word",    "set",   "later",
                                                       "template", "repeat", "content", "tiers", "tier"};
// The position in this list is used as an index into channel_tiers_, which TierOf indexes by the
// Channel value, so the names have to stay in the order of that enum.
constexpr std::array<std::string_view, 4> CHANNELS = {"sfx", "env", "soundtrack", "voice"};

// The result is a view into path and lives no longer than it does. A path that ends in a slash
// gives an empty name.
std::string_view BaseName(std::string_view path) {
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  // tolower is undefined for negative values other than EOF, and a plain char may be negative,
  // hence the cast to unsigned first.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Find strips this prefix before it looks a path up, so the path of a <sound> has to be written
// without it.
std::string_view WithoutPrefix(std::string_view path) {
  if (path.starts_with(LEVELS_PREFIX)) path.remove_prefix(LEVELS_PREFIX.size());
  return path;
}

// Makes a numbered one-shot effect another take of its kind, as the digit at the end of its name gives. One with a
// written length is quickened where another would be slowed, by as much, so that all of it still rings out within
// that length.
void Retake(Recipe& recipe, int digit, bool timed) {
  // Digit 2 has a pace of 1.12; for an effect with a written length that becomes 2 - 1.12 = 0.88.
  const double pace = timed && TAKE_PACES[digit] > 1 ? 2 - TAKE_PACES[digit] : TAKE_PACES[digit];
  const double strike = TAKE_STRIKES[digit];
  // The earliest start among the layers marks the first blow, and layers that share that start all
  // count as part of it.
  double first = LONGEST_EFFECT;
  for (const Layer& layer : recipe.layers) first = std::min(first, layer.at);
  for (Layer& layer : recipe.layers) {
    // Has to be tested before the next line scales layer.at, because first is in unscaled time.
    const bool blow = layer.at <= first;
    layer.at *= pace;
    layer.every *= pace;
    layer.length *= pace;
    // At strike 1 a strength of 0.6 becomes 0.6 * 1.35 = 0.81; at strike -1 it becomes 0.39.
    if (blow) layer.strength = std::clamp(layer.strength * (1 + STRIKE_STRENGTH * strike), 0.05, 1.0);
    // A negative hardness is passed over, as the clamp would otherwise raise it to 0 or more.
    if (KindOf(layer.source).stick && layer.hardness >= 0) {
      layer.hardness = std::clamp(layer.hardness + STRIKE_HARDNESS * strike, 0.0, 1.0);
    }
    // The shift is in octaves: strike 1 multiplies the cutoff by about 1.27, and strike -1 divides
    // it by as much.
    if (layer.filter != Filter::None) layer.cutoff *= std::pow(2.0, STRIKE_OCTAVES * strike);
  }
}

// Finds when the last layer has died away, with the tail of the reverb, up to LONGEST_EFFECT. A
// layer that starts at 0.2 and comes 3 times, every 0.5 seconds, has its last blow at 1.2; with a
// length of 0.1, a release of 0.2 and no reverb it ends at 1.2 + 0.3 + 0.05 = 1.55.
double LengthOfLayers(const Recipe& recipe) {
  double length = 0.05;
  const double tail = recipe.reverb > 0 ? 0.3 + 1.2 * recipe.room : 0.05;
  for (const Layer& layer : recipe.layers) {
    const double ring = KindOf(layer.source).ring;
    // A layer without a length lasts as long as its source rings, and if the source has no ring
    // either, for half a second and its release.
    const double held = layer.length > 0 ? layer.length + layer.release : (ring > 0 ? ring : 0.5 + layer.release);
    // A repeat of 0 counts as one blow, so the last blow never falls before layer.at.
    const double last = layer.at + (std::max(layer.repeat, 1) - 1) * layer.every;
    length = std::max(length, last + held + tail);
  }
  return std::min(length, LONGEST_EFFECT);
}

std::vector<fs::path> SoundFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  // A folder that does not exist gives an empty list and no error, so an asset folder may come
  // without sounds.
  if (folder.empty() || !fs::is_directory(folder, error)) return files;
  for (auto entry = fs::recursive_directory_iterator(folder, error); entry != fs::recursive_directory_iterator();
       entry.increment(error)) {
    if (error) break;
    // Only a music folder directly under the given one is skipped; one of that name deeper down is
    // read.
    if (entry.depth() == 0 && entry->is_directory() && entry->path().filename() == MUSIC_FOLDER) {
      entry.disable_recursion_pending();
    } else if (entry->is_regular_file() && entry->path().extension() == ".xml") {
      files.push_back(entry->path());
    }
  }
  // The order in which a directory is listed is unspecified. Sorting fixes the order of reading,
  // and with it which of two matching words comes first.
  std::ranges::sort(files);
  return files;
}

struct File {
  std::string name;
  size_t folder;  // which of the asset folders: an earlier one's recipes and kinds win over a later one's
  XmlElement root;
};

// Remembers where a name was first defined. A second definition from the same folder is an error
// that quotes this place, while one from a later folder gives way to the first.
struct Place {
  std::string where;  // file:line
  size_t folder;
};

}  // namespace

Channel ChannelOfName(std::string_view path) {
  const std::string_view name = BaseName(path);
  if (name.ends_with("_voc")) return Channel::Voice;
  // "_mus_env" also ends in "_env", so the test for music has to come before the one for ambience.
  if (name.ends_with("_mus") || name.ends_with("_mus_env")) return Channel::Soundtrack;
  if (name.ends_with("_env")) return Channel::Env;
  return Channel::Sfx;
}

// Reads the files in steps, each of which needs what the steps before it have read: the texts, so that a voice can be
// held to its line; the table of tiers, so that a recipe can name its tier; the kinds, which every file sees; and then
// the sounds and the words that use them all.
class Catalogue::Loader {
 public:
  explicit Loader(Catalogue& catalogue) : catalogue_(catalogue) {}

  void ReadTexts(const std::vector<fs::path>& string_files);
  void ReadTiers(std::vector<File>& files);
  void ReadRecipes(std::vector<File>& files, const platform::Definitions& kinds);

 private:
  void ReadTier(const XmlElement& line, const platform::Source& source, const File& file);
  void ReadSound(const XmlElement& element, const platform::Source& source, const File& file,
                 const std::string& folder);
  void ReadWords(const XmlElement& element, const platform::Source& source);
  // What a <sound> and a <word> both take.
  void ReadEntry(const XmlElement& element, platform::Attributes& attributes, const platform::Source& source,
                 Entry& entry);

  Catalogue& catalogue_;
  platform::StringMap<Place> tier_places_;
  platform::StringMap<Place> sound_places_;
};

namespace {

// Lists the string tables and reads the files of sounds of every asset folder, in their order.
void ReadFolders(const std::vector<fs::path>& asset_folders, std::vector<fs::path>& string_files,
                 std::vector<File>& files) {
  for (size_t folder = 0; folder < asset_folders.size(); ++folder) {
    for (const char* table : {"strings", "strings_ce", "strings_scr"}) {
      std::error_code error;
      const auto first = static_cast<ptrdiff_t>(string_files.size());
      // With the error code a missing table folder does not throw; the loop just has nothing to go
      // through.
      for (const auto& entry : fs::directory_iterator(asset_folders[folder] / table, error)) {
        if (entry.path().extension() == ".xml") string_files.push_back(entry.path());
      }
      // Sorts just the part that this table added, so that the order of the asset folders and of
      // the three tables is kept.
      std::sort(string_files.begin() + first, string_files.end());
    }
    for (const fs::path& file : SoundFiles(asset_folders[folder] / "sounds")) {
      files.push_back({file.string(), folder, platform::ReadXmlFile(file, "sounds")});
    }
  }
}

// Takes the kinds out of the files: they are templates, and every file sees those of all the others.
platform::Definitions TakeKinds(std::vector<File>& files) {
  platform::Definitions kinds;
  platform::StringMap<Place> kind_places;
  for (File& file : files) {
    // Whatever is not a template is collected here in its order and becomes the file's children
    // again after the loop.
    std::vector<XmlElement> rest;
    for (XmlElement& element : file.root.children) {
      if (element.name != "template") {
        rest.push_back(std::move(element));
        continue;
      }
      const std::string* named = element.Attribute("name");
      if (!named || named->empty()) throw platform::LoadError(file.name, element.line, "a kind needs a 'name'");
      // Copied, because named points into the element that is moved into the templates below.
      const std::string name = *named;
      const std::string place = file.name + ":" + std::to_string(element.line);
      if (IsLayer(name) || std::ranges::find(KEYWORDS, name) != KEYWORDS.end()) {
        throw platform::LoadError(file.name, element.line,
                                  "<" + name + "> is a layer or keyword, and cannot be a kind");
      }
      if (const auto [known, added] = kind_places.try_emplace(name, Place{place, file.folder}); !added) {
        // Files come in the order of their folders, so the kind already known is from an earlier
        // folder and stays.
        if (known->second.folder != file.folder) continue;
        throw platform::LoadError(file.name, element.line,
                                  "the kind <" + name + "> is defined twice, first at " + known->second.where);
      }
      kinds.templates.emplace(name, std::move(element));
    }
    file.root.children = std::move(rest);
  }
  return kinds;
}

}  // namespace

Catalogue Catalogue::Load(const std::vector<fs::path>& asset_folders) {
  Catalogue catalogue;
  std::vector<fs::path> string_files;
  std::vector<File> files;
  ReadFolders(asset_folders, string_files, files);
  Loader loader(catalogue);
  loader.ReadTexts(string_files);
  loader.ReadTiers(files);
  // TakeKinds has gone through all files before ReadRecipes starts, so a sound can use a kind from
  // a file that is read after its own.
  loader.ReadRecipes(files, TakeKinds(files));
  return catalogue;
}

void Catalogue::Loader::ReadTexts(const std::vector<fs::path>& string_files) {
  platform::StringMap<std::string> line_ids;
  for (const fs::path& file : string_files) {
    for (XmlElement& entry : platform::ReadXmlFile(file, "strings").children) {
      const std::string* id = entry.Attribute("id");
      if (entry.name != "s" || !id) continue;
      // A line is found by any ending of its id; a subtitle ("sub_") wins over a spoken text ("str_"), which wins
      // over a caption, and a longer text over a shorter one.
      for (size_t at = id->find('_'); at != std::string::npos; at = id->find('_', at + 1)) {
        const std::string ending = id->substr(at + 1);
        auto [known, added] = line_ids.try_emplace(ending, *id);
        const auto rank = [](const std::string& other, size_t size) {
          return std::tuple(other.starts_with("sub_"), other.starts_with("str_"), size);
        };
        // Tuples compare from the left, so the size decides just between ids of the same rank. The
        // comparison is strict: on a tie the id read first stays.
        if (!added && rank(known->second, catalogue_.texts_[known->second].size()) < rank(*id, entry.text.size())) {
          known->second = *id;
        }
      }
      // Comes after the loop, which still needs the size of the text that is moved here.
      catalogue_.texts_.try_emplace(*id, std::move(entry.text));  // an earlier folder's wins
    }
  }
  // Done once at the end, when each ending has its final id and each id its final text.
  for (const auto& [ending, id] : line_ids) catalogue_.lines_[ending] = catalogue_.texts_[id];
}

void Catalogue::Loader::ReadTiers(std::vector<File>& files) {
  for (File& file : files) {
    // The kinds have not been collected yet at this step, so the source gets an empty set of them.
    const platform::Definitions none;
    const platform::Source source{file.name, none};
    // The predicate reads each table and then has it erased, since ReadRecipes refuses any element
    // other than <sound> and <words>.
    std::erase_if(file.root.children, [&](const XmlElement& table) {
      if (table.name != "tiers") return false;
      platform::Attributes(table, source).RejectUnknown();
      for (const XmlElement& line : table.children) ReadTier(line, source, file);
      return true;
    });
  }
}

void Catalogue::Loader::ReadTier(const XmlElement& line, const platform::Source& source, const File& file) {
  platform::Attributes attributes(line, source);
  if (line.name != "tier") attributes.Fail("<tiers> holds <tier> lines, not <" + line.name + ">");
  attributes.RejectChildren();
  Tier tier{.name = std::string(attributes.Required(attributes.Text("name"), "name")),
            .momentary = attributes.Number("momentary"),
            .integrated = attributes.Required(attributes.Number("integrated"), "integrated"),
            .below = attributes.Required(attributes.Number("below"), "below"),
            .above = attributes.Required(attributes.Number("above"), "above")};
  std::string_view defaults = attributes.Text("default").value_or("");
  std::string_view words = attributes.Text("match").value_or("");
  // Each word of 'match' is an alternative and becomes a TierWord of its own; the parts that a "+"
  // joins must all be in a name for Finish to choose this tier.
  for (std::string_view each; !(each = platform::TakeWord(words)).empty();) {
    TierWord& word = catalogue_.tier_words_.emplace_back(TierWord{{}, tier.name});
    for (std::string_view part; !(part = platform::TakeWord(each, "+")).empty();) word.parts.push_back(Lower(part));
  }
  attributes.RejectUnknown();
  const std::string place = file.name + ":" + std::to_string(line.line);
  if (const auto [known, added] = tier_places_.try_emplace(tier.name, Place{place, file.folder}); !added) {
    if (known->second.folder != file.folder) return;
    attributes.Fail("the tier " + platform::Quoted(tier.name) + " is given twice, first at " + known->second.where);
  }
  if (tier.below < 0 || tier.above < 0) attributes.Fail("'below' and 'above' are LU either side, from 0");
  for (std::string_view each; !(each = platform::TakeWord(defaults)).empty();) {
    const auto channel = std::ranges::find(CHANNELS, each);
    std::string* slot = each == "loop" ? &catalogue_.loop_tier_ : nullptr;
    if (channel != CHANNELS.end()) slot = &catalogue_.channel_tiers_[channel - CHANNELS.begin()];
    if (!slot) attributes.Fail("'default' names channels or loop, not " + platform::Quoted(each));
    // The first tier to claim a channel or "loop" keeps it, so an earlier folder's choice holds
    // and a later claim is passed over.
    if (slot->empty()) *slot = tier.name;
  }
  catalogue_.tiers_.emplace(tier.name, std::move(tier));
}

void Catalogue::Loader::ReadRecipes(std::vector<File>& files, const platform::Definitions& kinds) {
  for (File& file : files) {
    const platform::Source source{file.name, kinds};
    platform::Attributes root(file.root, source);
    const std::string folder(root.Text("folder").value_or(""));
    root.RejectUnknown();
    // The children are moved into Expand, so the files are used up by this step and cannot be read
    // again.
    for (const XmlElement& element : platform::Expand(std::move(file.root.children), source)) {
      if (element.name == "sound") {
        ReadSound(element, source, file, folder);
      } else if (element.name == "words") {
        ReadWords(element, source);
      } else {
        platform::Attributes(element, source)
            .Fail("expected <sound>, <words>, <template> or <tiers>, not <" + element.name + ">");
      }
    }
  }
}

void Catalogue::Loader::ReadSound(const XmlElement& element, const platform::Source& source, const File& file,
                                  const std::string& folder) {
  platform::Attributes attributes(element, source);
  const std::string place = file.name + ":" + std::to_string(element.line);
  const auto name = attributes.Text("name");
  const auto full = attributes.Text("path");
  // The two negations are equal when both attributes are given or neither is, so exactly one has
  // to be there.
  if (!name == !full) attributes.Fail("a <sound> takes either a 'name' (in the file's folder) or a 'path'");
  // In the folder "hall" the name "aud_door" gives "hall/aud_door"; without a folder no slash is
  // put in front. A 'path' is taken as it stands.
  const std::string path = full ? std::string(*full) : (folder.empty() ? "" : folder + "/") + std::string(*name);
  const auto channel = attributes.Choice<Channel>("channel", {"sfx", "env", "soundtrack", "voice"});
  Entry entry;
  entry.recipe.served_by = place;
  ReadEntry(element, attributes, source, entry);
  // Comes after ReadEntry, so a sound that gives way to an earlier folder's is still read and
  // checked in full.
  if (const auto [known, added] = sound_places_.try_emplace(path, Place{place, file.folder}); !added) {
    if (known->second.folder != file.folder) return;
    attributes.Fail("the sound " + platform::Quoted(path) + " is written twice, first at " + known->second.where);
  }
  // A written channel wins over the one that the ending of the name stands for.
  catalogue_.written_.push_back({path, channel.value_or(ChannelOfName(path))});
  catalogue_.entries_.emplace(path, std::move(entry));
}

void Catalogue::Loader::ReadWords(const XmlElement& element, const platform::Source& source) {
  platform::Attributes attributes(element, source);
  const auto channel =
      attributes.Required(attributes.Choice<Channel>("channel", {"sfx", "env", "soundtrack", "voice"}), "channel");
  attributes.RejectUnknown();
  for (const XmlElement& line : element.children) {
    platform::Attributes word_attributes(line, source);
    if (line.name != "word") word_attributes.Fail("<words> holds <word> lines, not <" + line.name + ">");
    Word word;
    const std::string match(word_attributes.Required(word_attributes.Text("match"), "match"));
    // A match of "door+creak gate" serves a name that has both "door" and "creak" in it, or one
    // that has "gate". The parts are put in lower case because Find compares them with a
    // lower-case name.
    std::string_view rest = match;
    for (std::string_view each; !(each = platform::TakeWord(rest)).empty();) {
      auto& parts = word.matches.emplace_back();
      std::string_view pieces = each;
      for (std::string_view part; !(part = platform::TakeWord(pieces, "+")).empty();) parts.push_back(Lower(part));
    }
    word.where = source.file + ":" + std::to_string(line.line);
    ReadEntry(line, word_attributes, source, word.entry);
    // The order is kept and matters: Find stops at the first word that matches, so a narrow word
    // has to stand before a broad one that would also match.
    catalogue_.words_[static_cast<size_t>(channel)].push_back(std::move(word));
  }
}

void Catalogue::Loader::ReadEntry(const XmlElement& element, platform::Attributes& attributes,
                                  const platform::Source& source, Entry& entry) {
  Recipe& recipe = entry.recipe;
  recipe.loop = attributes.Flag("loop").value_or(false);
  const auto length = attributes.Positive("length");
  Settings settings{attributes.Number("reverb"), attributes.Number("room")};
  recipe.level = attributes.Number("level").value_or(0);
  if (recipe.level < LOWEST_LEVEL || recipe.level > 0) {
    attributes.Fail("'level' is in dB under the tier's target, from " + std::to_string(LOWEST_LEVEL) + " to 0");
  }
  if (const auto tier = attributes.Text("tier")) {
    entry.tier = std::string(*tier);
    // Tells a tier written on the element from one that its kinds bring. Finish puts the first
    // above the words of the tiers and the second below them.
    entry.own_tier = true;
  }
  // A <sound> keeps its pitch unless it asks to vary, while a <word>, which may serve many names,
  // varies by default.
  entry.vary = attributes.Number("vary").value_or(element.name == "word" ? DEFAULT_VARY : 0);
  std::string_view ids = attributes.Text("text").value_or("");
  for (std::string_view id; !(id = platform::TakeWord(ids)).empty();) {
    if (!catalogue_.texts_.contains(id)) attributes.Fail("no string table has the text id " + platform::Quoted(id));
    entry.texts.emplace_back(id);
  }
  attributes.RejectUnknown();
  // Adds the layers and completes the settings with what the kinds say, which is why the tier, the
  // reverb, the room and the least length are settled after it.
  ReadBody(element, source, recipe.layers, settings);
  if (recipe.layers.empty()) attributes.Fail("<" + element.name + "> has no layers");
  if (length) {
    recipe.length = *length;
    // Marks the length as written, so that Finish does not work out another one.
    entry.timed = true;
  }
  entry.least_length = settings.least_length;
  if (!entry.tier) entry.tier = settings.tier;
  // This check needs the table of tiers to be complete, so ReadTiers has to run before any recipe
  // is read.
  if (entry.tier && !catalogue_.tiers_.contains(*entry.tier)) {
    attributes.Fail("no tier is called " + platform::Quoted(*entry.tier) + " in the table of tiers");
  }
  recipe.reverb = settings.reverb.value_or(0);
  recipe.room = settings.room.value_or(0.5);
  if (recipe.reverb < 0 || recipe.reverb > 1 || recipe.room < 0 || recipe.room > 1) {
    attributes.Fail("'reverb' and 'room' must be from 0 to 1");
  }
}

std::optional<Recipe> Catalogue::Find(std::string_view path, Channel channel, bool loop) const {
  path = WithoutPrefix(path);
  // The exact path is compared here, upper and lower case included; the words below see just the
  // base name in lower case.
  if (const auto written = entries_.find(path); written != entries_.end()) {
    return Finish(written->second, path, channel, loop);
  }
  std::string name = Lower(BaseName(path));
  if (name.starts_with("aud_")) name.erase(0, 4);
  // A looped effect is a bed, as an ambience is; it falls back on the effects' words.
  std::vector<const Word*> words;
  if (channel == Channel::Sfx && loop) {
    for (const Word& word : words_[static_cast<size_t>(Channel::Env)]) words.push_back(&word);
  }
  for (const Word& word : words_[static_cast<size_t>(channel)]) words.push_back(&word);
  for (const Word* each : words) {
    const Word& word = *each;
    const auto matched = std::ranges::find_if(word.matches, [&](const std::vector<std::string>& parts) {
      return std::ranges::all_of(parts, [&](const std::string& part) { return name.find(part) != std::string::npos; });
    });
    if (matched == word.matches.end()) continue;
    std::string label;
    for (const std::string& part : *matched) label += (label.empty() ? "" : "+") + part;
    // The first match settles the search even when Finish returns nothing, as it does for a voice
    // whose line is not found: no later word is tried.
    auto recipe = Finish(word.entry, path, channel, loop);
    if (recipe) recipe->served_by = "word " + label + " (" + word.where + ")";
    return recipe;
  }
  return std::nullopt;
}

const Tier* Catalogue::FindTier(std::string_view name) const {
  const auto found = tiers_.find(name);
  return found == tiers_.end() ? nullptr : &found->second;
}

const Tier* Catalogue::TierOf(Channel channel, bool loop) const {
  // Where no tier has claimed "loop", a looped effect goes on to the tier of its channel.
  if (loop && channel == Channel::Sfx && !loop_tier_.empty()) return FindTier(loop_tier_);
  return FindTier(channel_tiers_[static_cast<size_t>(channel)]);
}

// Counts what is to be spoken, spaces and punctuation included, in the given texts together, or
// else in the line found by the name: "aud_hall_door_voc" looks for "hall_door". It counts bytes,
// so a letter stored in several bytes counts several times. Returns nothing if no line is found.
std::optional<size_t> Catalogue::LettersOf(std::string_view path, const std::vector<std::string>& text_ids) const {
  std::vector<const std::string*> lines;
  // The result of find is used without a test, which relies on ReadEntry having refused ids that
  // no table has.
  for (const std::string& id : text_ids) lines.push_back(&texts_.find(id)->second);
  if (text_ids.empty()) {
    std::string_view stem = BaseName(path);
    if (stem.starts_with("aud_")) stem.remove_prefix(4);
    if (stem.ends_with("_voc")) stem.remove_suffix(4);
    const auto found = lines_.find(stem);
    if (found == lines_.end()) return std::nullopt;
    lines.push_back(&found->second);
  }
  // Markup such as [color=#ffd27a] is not spoken.
  size_t letters = 0;
  for (const std::string* line : lines) {
    bool markup = false;
    for (const char c : *line) {
      // In "[b]Hi" the flag goes on at "[", stays on at "b" and goes off at "]"; the next line
      // leaves out that closing bracket itself, so 2 letters are counted.
      markup = c == '[' || (markup && c != ']');
      letters += !markup && c != ']';
    }
  }
  return letters;
}

// The entry is taken by value and changed in place, so the catalogue keeps what was written and
// each call starts from it again.
std::optional<Recipe> Catalogue::Finish(Entry entry, std::string_view path, Channel channel, bool loop) const {
  Recipe& recipe = entry.recipe;
  recipe.path = path;
  recipe.channel = channel;
  // Settled first, because the tier, the take and the length below all depend on whether the sound
  // loops. An ambience loops even if neither the recipe nor the caller asks for it.
  recipe.loop = recipe.loop || loop || channel == Channel::Env;
  // Its own tier; else, for a one-shot effect, the one whose words are in its name, else its kinds' (a bed or a voice
  // is not a knock for holding one); else the channel's.
  const Tier* tier = entry.own_tier ? FindTier(*entry.tier) : nullptr;
  const bool one_shot_effect = channel == Channel::Sfx && !recipe.loop;
  if (!tier && one_shot_effect) {
    std::string name = Lower(BaseName(path));
    const auto word = std::ranges::find_if(tier_words_, [&](const TierWord& each) {
      return std::ranges::all_of(each.parts,
                                 [&](const std::string& part) { return name.find(part) != std::string::npos; });
    });
    if (word != tier_words_.end()) tier = FindTier(word->tier);
  }
  if (!tier && entry.tier && one_shot_effect) tier = FindTier(*entry.tier);
  if (!tier) tier = TierOf(channel, recipe.loop);
  if (tier) recipe.tier = *tier;
  recipe.seed = HashOf(path);
  std::string_view name = BaseName(path);
  // The ending has to come off before the last character is looked at: "aud_step2_sfx" is variant
  // 2.
  for (const std::string_view suffix : {"_sfx", "_env", "_voc"}) {
    if (name.ends_with(suffix)) name.remove_suffix(suffix.size());
  }
  const bool numbered = !name.empty() && std::isdigit(static_cast<unsigned char>(name.back()));
  // A name without a number uses digit 0, whose step is 0, so just its seed moves the pitch.
  const int digit = numbered ? name.back() - '0' : 0;
  // With a vary of 1.5, digit 2 and a seeded value of 0.5 the shift is 1.5 * (1 + 0.3 * 0.5) =
  // 1.725 semitones. A vary of 0 gives no shift at all.
  recipe.shift = entry.vary * (VARIANT_STEPS[digit] + SEEDED_SHARE * Chance(recipe.seed).Signed());
  // Has to come before LengthOfLayers, which measures the layers at the times that this changes.
  if (numbered && entry.vary > 0 && channel == Channel::Sfx && !recipe.loop) Retake(recipe, digit, entry.timed);
  if (!entry.timed) {
    if (channel == Channel::Voice) {
      const std::optional<size_t> letters = LettersOf(path, entry.texts);
      if (!letters) return std::nullopt;  // a murmur cannot know how long to go on
      // A line of 70 letters takes 70 / 14 + 0.6 = 5.6 seconds; a line without letters would take
      // 0.6 and is raised to 1.
      recipe.length =
          std::clamp(static_cast<double>(*letters) / LETTERS_A_SECOND + VOICE_PAUSES, SHORTEST_VOICE, LONGEST_VOICE);
    } else if (recipe.loop) {
      recipe.length = entry.least_length > 0 ? entry.least_length : LOOP_LENGTH;
    } else {
      // The least length can lengthen the effect beyond its layers, even past LONGEST_EFFECT, as
      // it is applied after that cap. Just a length worked out here is marked for trimming, not a
      // written one.
      recipe.length = std::max(LengthOfLayers(recipe), entry.least_length);
      recipe.trim = true;
    }
  }
  return recipe;
}

}  // namespace sound
