#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Platform;

// The numbers are what the receiving end counts by.
enum class UsageEvent {
  SequelLeft = 0,
  IntroOpened = 2,
  IntroVideoEnded = 3,
  NewProfileOpened = 4,
  ProfileCreated = 5,
  StoryStarted = 6,
  DifficultyChosen = 7,
  DialogShown = 11,
  DialogClosed = 12,
  LocationOpened = 13,
  SearchCompleted = 14,
  PuzzleWon = 15,
  ObjectTaken = 16,
  GuideButton = 17,
  TaskCardOpened = 18,
  HintButton = 19,
};

struct UsageReport {
  UsageEvent event = UsageEvent::SequelLeft;
  std::string name;
  std::optional<bool> skipped;

  friend bool operator==(const UsageReport&, const UsageReport&) = default;
};

enum class ExpansionState { Ready, Download, Error, Unknown };
constexpr auto EnumNames(ExpansionState) { return std::array{"ready", "download", "error", "unknown"}; }

enum class PhonePage { Rating, Feedback, MoreGames, Policy, Support, Terms, PerformanceWarning };

// The services of a phone or tablet. Nothing leaves this machine: the bridge keeps its state and lists what it is
// asked.
class PhoneBridge {
 public:
  explicit PhoneBridge(Platform& platform) : platform_(platform) {}

  bool CanStart() const { return can_start_; }
  bool HasInternet() const { return internet_; }
  ExpansionState expansion_state() const { return expansion_state_; }

  // The consent is stored at once.
  bool consent() const;
  void SetConsent(bool given);
  // A text for the player about what is held, which is the usage events.
  std::string PersonalData() const;
  void DeletePersonalData() { usage_.clear(); }

  void SendUsageEvent(UsageEvent event, std::string_view name = {}, std::optional<bool> skipped = std::nullopt);
  void OpenPage(PhonePage page) { opened_pages_.push_back(page); }
  void SetKeepAwake(bool on) { keep_awake_ = on; }
  void Exit();

  // The device's side.
  void SetCanStart(bool can_start) { can_start_ = can_start; }
  void SetInternet(bool connected) { internet_ = connected; }
  // Posts ExpansionCompleted when the data becomes ready.
  void SetExpansionState(ExpansionState state);
  const std::vector<UsageReport>& usage() const { return usage_; }
  const std::vector<PhonePage>& opened_pages() const { return opened_pages_; }
  bool keep_awake() const { return keep_awake_; }

 private:
  Platform& platform_;
  bool can_start_ = true;
  bool internet_ = true;
  bool keep_awake_ = false;
  ExpansionState expansion_state_ = ExpansionState::Ready;
  std::vector<UsageReport> usage_;
  std::vector<PhonePage> opened_pages_;
};

}  // namespace platform
