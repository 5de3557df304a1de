#pragma once

#include "pelmor_connection/src/api_source/resource_handlers/api_handler.h"

namespace pelmor_connection {

// No operations yet.
class ApiServicedObjectsHandler : public ApiHandler {};

}  // namespace pelmor_connection
