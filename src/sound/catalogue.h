#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio_mixer.h"
#include "platform/string_map.h"
#include "sound/recipe.h"

namespace sound {

// The stand-ins of effects, ambience and voices: the recipes written for a path, and the defaults that the words of a
// name give on its channel. Music is not here.
class Catalogue {
 public:
  // Reads, in each folder that stands for "assets/", every file under sounds/ but the music folder, and the string
  // tables for the lines of the voices. An earlier folder's recipes, kinds and texts win over a later one's, as its
  // files do. A bad file throws LoadError ("file:line: reason").
  static Catalogue Load(const std::vector<std::filesystem::path>& asset_folders);

  // What stands in for the sound at `path` (under assets/levels/, without an extension; a leading "assets/levels/" is
  // passed over) when played on that channel, looped or not; empty when nothing can. Quick, but not meant for the
  // audio thread.
  std::optional<Recipe> Find(std::string_view path, platform::Channel channel, bool loop = false) const;

  struct Written {
    std::string path;
    platform::Channel channel;  // as the recipe says, or as the end of the name suggests
  };
  // Every written recipe, in the order of the files.
  const std::vector<Written>& written() const { return written_; }

  // A tier of the mix by its name (the music's is "music"), and the one that a sound played on a channel, or
  // looped on the effects channel, belongs to when nothing names its own; none when the table does not say.
  const Tier* FindTier(std::string_view name) const;
  const Tier* TierOf(platform::Channel channel, bool loop = false) const;

 private:
  class Loader;  // the steps of Load

  struct Entry {
    Recipe recipe;
    std::vector<std::string> texts;   // string ids whose texts the length follows
    bool timed = false;               // the length was given
    double least_length = 0;          // what the kinds ask for at least
    double vary = 0;                  // semitones by which variants differ
    std::optional<std::string> tier;  // its own, or its kinds'
    bool own_tier = false;            // it names it itself, rather than its kinds
  };
  struct Word {
    std::vector<std::vector<std::string>> matches;  // any of these, each of whose parts is in the name
    std::string where;                              // file:line
    Entry entry;
  };

  std::optional<Recipe> Finish(Entry entry, std::string_view path, platform::Channel channel, bool loop) const;
  // How many letters the line of a voice has; empty when it has none.
  std::optional<size_t> LettersOf(std::string_view path, const std::vector<std::string>& text_ids) const;

  platform::StringMap<Entry> entries_;
  std::vector<Written> written_;
  std::array<std::vector<Word>, 4> words_;  // by channel
  platform::StringMap<std::string> texts_;  // by id
  platform::StringMap<std::string> lines_;  // by every ending of an id after an underscore: the text that it names
  platform::StringMap<Tier> tiers_;
  std::array<std::string, 4> channel_tiers_;  // by channel
  std::string loop_tier_;                     // of an effect played looped
  struct TierWord {
    std::vector<std::string> parts;  // each in the name
    std::string tier;
  };
  std::vector<TierWord> tier_words_;  // of one-shot effects, in the table's order
};

// The channel that the end of a name suggests: "_voc" voice, "_env" ambience, "_mus" music, else an effect.
platform::Channel ChannelOfName(std::string_view path);

}  // namespace sound
