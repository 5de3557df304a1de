/*
 * Keeps one process-wide crash-report service, a logging one until setService replaces it, and
 * hands reports to it except on the desktop.
 */
#include "vidarivoz/crash_reporter/crash_reporter.h"

#include "foundation/errors.h"
#include "foundation/logging.h"
#include "pelmor_connection/api_client/api_info_helper.h"
#include "vidarivoz/logging.h"

namespace vidarivoz {

namespace {

class LoggingCrashReportService : public ICrashReportService {
 public:
  void recordError(const std::exception& error, std::string_view reason) override {
    qCWarning(lcVidarivoz) << "crash report:" << foundation::qtext(reason)
                           << foundation::qtext(foundation::describe(error));
  }
};

// A function-local static, created on first use; installing a null pointer makes instance() null,
// so report() then sends nothing.
std::shared_ptr<ICrashReportService>& installed() {
  static std::shared_ptr<ICrashReportService> service = std::make_shared<LoggingCrashReportService>();
  return service;
}

}  // namespace

ICrashReportService* CrashReporter::instance() {
  // Checked before the installed service, so on the desktop even a service installed with
  // setService is not reached.
  if (pelmor_connection::ApiInfoHelper::isDesktop()) return nullptr;
  return installed().get();
}

void CrashReporter::setService(std::shared_ptr<ICrashReportService> service) {
  installed() = std::move(service);
}

void CrashReporter::report(const std::exception& error, std::string_view reason) {
  if (auto* service = instance()) service->recordError(error, reason);
}

}  // namespace vidarivoz
