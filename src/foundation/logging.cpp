/*
 * Defines the foundation package's logging category, named "wd.foundation".
 */
#include "foundation/logging.h"

Q_LOGGING_CATEGORY(lcFoundation, "wd.foundation")
