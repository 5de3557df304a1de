#pragma once
// The logging category of the desktop program.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcWdDesktop)
