#pragma once
// Crash reporting: off the desktop (Windows) road unexpected failures go to the crash-reporting service;
// on the desktop road nothing is sent.

#include <exception>
#include <memory>
#include <string_view>

namespace vidarivoz {

class ICrashReportService {
 public:
  virtual ~ICrashReportService() = default;
  // reason says where the failure happened; neither it nor the failure may carry a secret.
  virtual void recordError(const std::exception& error, std::string_view reason) = 0;
};

class CrashReporter {
 public:
  CrashReporter() = delete;

  // Nothing on the desktop road; elsewhere the installed service (by default one that logs a warning).
  static ICrashReportService* instance();
  // Installs the service; nothing puts back the logging default.
  static void setService(std::shared_ptr<ICrashReportService> service);
  // Hands the failure to instance() when there is one.
  static void report(const std::exception& error, std::string_view reason);
};

}  // namespace vidarivoz
