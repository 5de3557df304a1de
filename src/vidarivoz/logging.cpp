/*
 * Defines the lcVidarivoz logging category under the name "wd.vidarivoz".
 */
#include "vidarivoz/logging.h"

Q_LOGGING_CATEGORY(lcVidarivoz, "wd.vidarivoz")
