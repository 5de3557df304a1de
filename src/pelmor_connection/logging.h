#pragma once
// The logging category of the connection core.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPelmorConnection)
