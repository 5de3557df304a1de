#pragma once
// Who knows the server interface in use. The connection's client implements it; converters that choose
// between v0 and v1 texts read it at each call.

#include "pelmor_connection/api_client/api_version.h"

namespace pelmor_connection {

class IApiVersionProvider {
 public:
  virtual ~IApiVersionProvider() = default;
  virtual ApiVersion apiVersion() const = 0;
};

}  // namespace pelmor_connection
