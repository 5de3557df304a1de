/*
 * Defines the lcWdDesktop logging category under the name "wd.desktop".
 */
#include "wd_desktop/logging.h"

Q_LOGGING_CATEGORY(lcWdDesktop, "wd.desktop")
