/*
 * Builds the failure log callback: each call joins the caller's text and the error's description
 * into one warning, ignores the stack trace, and skips lines already written, using a set shared
 * by all copies of the callback.
 */
#include "pelmor_connection/logging.h"

#include <memory>
#include <set>

#include "foundation/errors.h"

Q_LOGGING_CATEGORY(lcPelmorConnection, "wd.pelmor_connection")

namespace pelmor_connection {

std::function<void(const std::exception&, const std::optional<std::string>&, const std::string&)>
errorLogWritingEachFailureOnce() {
  return [written = std::make_shared<std::set<std::string>>()](
             const std::exception& error, const std::optional<std::string>&, const std::string& text) {
    std::string line = text + ": " + foundation::describe(error);
    if (!written->insert(line).second) return;
    qCWarning(lcPelmorConnection).noquote() << QString::fromStdString(line);
  };
}

}  // namespace pelmor_connection
