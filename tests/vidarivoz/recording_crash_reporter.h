#pragma once
// Installs a crash-report service that records the reasons it is given, for the length of a test.

#include <memory>
#include <string>
#include <vector>

#include "vidarivoz/crash_reporter/crash_reporter.h"

namespace vidarivoz_test {

class RecordingCrashReporter : public vidarivoz::ICrashReportService {
 public:
  void recordError(const std::exception&, std::string_view reason) override { reasons.emplace_back(reason); }
  std::vector<std::string> reasons;

  static std::shared_ptr<RecordingCrashReporter> install() {
    auto reporter = std::make_shared<RecordingCrashReporter>();
    vidarivoz::CrashReporter::setService(reporter);
    return reporter;
  }
};

}  // namespace vidarivoz_test
