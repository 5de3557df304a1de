#include "pelmor_connection/logging.h"

Q_LOGGING_CATEGORY(lcPelmorConnection, "wd.pelmor_connection")
