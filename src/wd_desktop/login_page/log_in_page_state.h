#pragma once
// Whether a log-in attempt of the login card runs.

#include <cstddef>
#include <string>

namespace wd_desktop {

class LogInPageState {
 public:
  explicit LogInPageState(bool isProcessing) : _isProcessing(isProcessing) {}
  static LogInPageState initial() { return LogInPageState(false); }

  bool isProcessing() const { return _isProcessing; }
  LogInPageState copyWith(bool isProcessing) const { return LogInPageState(isProcessing); }

  bool operator==(const LogInPageState&) const = default;
  std::size_t hashCode() const;
  // "LogInPageState(isProcessing: false)"
  std::string toString() const;

 private:
  bool _isProcessing;
};

}  // namespace wd_desktop
