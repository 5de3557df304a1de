#include "pelmor_connection/api_client/i_query_param.h"

#include "foundation/uri_encoding.h"

namespace pelmor_connection {

std::string IQueryParam::toString() const {
  return foundation::encodeQueryComponent(_name) + "=" + foundation::encodeQueryComponent(_value);
}

}  // namespace pelmor_connection
