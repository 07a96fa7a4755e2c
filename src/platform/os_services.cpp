/*
 * Carries out requests to the desktop through the connected host, or merely lists them and gives
 * the preset answer while there is none. Exports to the player's documents first obtain an unused
 * file name, then write to it. Setting the wallpaper builds on such an export, since the desktop
 * is given the file's URI rather than the picture itself.
 */
#include "platform/os_services.h"

#include <cctype>

#include "platform/audio_mixer.h"
#include "platform/platform.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* DOCUMENTS_FOLDER = "Hidden Trail";

std::string FileUri(const fs::path& file) {
  constexpr std::string_view HEX = "0123456789ABCDEF";
  std::string uri = "file://";
  for (const unsigned char byte : fs::absolute(file).string()) {
    if (std::isalnum(byte) || byte == '/' || byte == '.' || byte == '_' || byte == '-') {
      uri += static_cast<char>(byte);
    } else {
      // Any other byte becomes a percent sign and two hex digits: a space, 32, gives 2 and 0, so
      // "%20".
      uri += {'%', HEX[byte / 16], HEX[byte % 16]};
    }
  }
  return uri;
}

}  // namespace

bool OsServices::OpenUrl(std::string_view url) {
  // Anything else could name a local program, or pass for an option.
  if (!url.starts_with("https://") && !url.starts_with("http://")) return false;
  if (!host_) return Record("OpenUrl", url);
  return host_->run_program({"xdg-open", std::string(url)}, Wait::UntilStarted);
}

bool OsServices::CopyPictureToDocuments(std::string_view res) {
  if (!host_) return Record("CopyPictureToDocuments", res);
  return ExportPicture(res).has_value();
}

bool OsServices::CopySoundToDocuments(std::string_view path) {
  if (!host_) return Record("CopySoundToDocuments", path);
  const fs::path source = FindSoundFile(platform_, path);
  if (source.empty()) return false;
  const auto target = FreeDocumentPath(path, source.extension().string());
  std::error_code error;
  // Without an overwrite option copy_file fails on an existing target, so a file that appears
  // after the name was chosen is kept.
  return target && fs::copy_file(source, *target, error);
}

bool OsServices::SetWallpaper(std::string_view res) {
  if (!host_) return Record("SetWallpaper", res);
  const auto file = ExportPicture(res);
  if (!file) return false;
  const auto set = [&](const char* key) {
    return host_->run_program({"gsettings", "set", "org.gnome.desktop.background", key, FileUri(*file)},
                              Wait::UntilDone);
  };
  // This key alone decides the answer; if it fails, the exported file still stays in the documents
  // folder.
  if (!set("picture-uri")) return false;
  set("picture-uri-dark");  // older desktops have no such key
  return true;
}

bool OsServices::Record(std::string_view operation, std::string_view argument) {
  calls_.push_back(std::string(operation) + " " + std::string(argument));
  return answer_;
}

// Callers must have checked host_ first, as it is dereferenced here. Gives nothing when the
// documents directory is unset or the folder cannot be created.
std::optional<fs::path> OsServices::FreeDocumentPath(std::string_view res, const std::string& extension) const {
  if (host_->documents_dir.empty()) return std::nullopt;
  const fs::path folder = host_->documents_dir / DOCUMENTS_FOLDER;
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return std::nullopt;

  const std::string stem = fs::path(res).stem().string();
  fs::path file = folder / (stem + extension);
  // With key.png and "key (2).png" present, the result is "key (3).png". An error while looking
  // counts as not existing and ends the search.
  for (int copy = 2; fs::exists(file, error); ++copy) {
    file = folder / (stem + " (" + std::to_string(copy) + ")" + extension);
  }
  return file;
}

std::optional<fs::path> OsServices::ExportPicture(std::string_view res) const {
  const auto file = FreeDocumentPath(res, ".png");
  // A picture's resource path has no extension, whatever its file's is.
  const std::string picture = fs::path(res).replace_extension().string();
  return file && host_->export_picture(picture, *file) ? file : std::nullopt;
}

}  // namespace platform
