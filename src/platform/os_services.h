#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/process.h"

namespace platform {

class Platform;

// What the services need of a real desktop.
struct OsHost {
  std::filesystem::path documents_dir;
  // Writes the picture at a resource path, or else its stand-in, as a PNG file.
  std::function<bool(std::string_view res, const std::filesystem::path& file)> export_picture;
  std::function<bool(const std::vector<std::string>& arguments, Wait wait)> run_program = RunProgram;
};

// The world outside the game's window. Each request answers whether it succeeded.
class OsServices {
 public:
  explicit OsServices(Platform& platform) : platform_(platform) {}

  // Only http and https links are opened.
  bool OpenUrl(std::string_view url);
  // These take resource paths, and never replace a file of the player's.
  bool CopyPictureToDocuments(std::string_view res);
  bool CopySoundToDocuments(std::string_view path);
  bool SetWallpaper(std::string_view res);
  void Quit() { quit_requested_ = true; }

  // For the back end.
  void Connect(OsHost host) { host_ = std::move(host); }
  bool quit_requested() const { return quit_requested_; }

  // Without a host a request is only listed, as in "OpenUrl https://example.org", and gets the answer set here.
  const std::vector<std::string>& calls() const { return calls_; }
  void SetAnswer(bool success) { answer_ = success; }

 private:
  bool Record(std::string_view operation, std::string_view argument);
  std::optional<std::filesystem::path> FreeDocumentPath(std::string_view res, const std::string& extension) const;
  std::optional<std::filesystem::path> ExportPicture(std::string_view res) const;

  Platform& platform_;
  std::optional<OsHost> host_;
  bool quit_requested_ = false;
  std::vector<std::string> calls_;
  bool answer_ = true;
};

}  // namespace platform
