#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// The debug trace. It remembers its latest lines, and hands each to the sink when there is one.
class DebugLog {
 public:
  using Sink = std::function<void(std::string_view line)>;

  void Write(std::string_view line);

  void SetSink(Sink sink) { sink_ = std::move(sink); }
  // While there is a diversion, lines go there and nowhere else.
  void Divert(Sink diversion) { diversion_ = std::move(diversion); }
  const std::deque<std::string>& lines() const { return lines_; }

 private:
  Sink sink_;
  Sink diversion_;
  std::deque<std::string> lines_;
};

}  // namespace platform
