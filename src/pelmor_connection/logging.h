#pragma once
// The logging category of the connection core.

#include <exception>
#include <functional>
#include <optional>
#include <string>

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPelmorConnection)

namespace pelmor_connection {

// The error log of the program: each failure becomes a warning with its text, and a failure met again with
// the same text and description (a database that stays unusable, pass after pass) is written only once.
std::function<void(const std::exception& error, const std::optional<std::string>& stackTrace,
                   const std::string& text)>
errorLogWritingEachFailureOnce();

}  // namespace pelmor_connection
