#pragma once
// The logging category of the shared UI state and views.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcVidarivoz)
