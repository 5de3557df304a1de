#pragma once

#include <map>
#include <string>
#include <vector>

#include "wd_api_v1/api_helper.h"

namespace wd_api_v1 {

// An authentication scheme; may add to the query parameters or the headers of a request.
class Authentication {
 public:
  virtual ~Authentication() = default;
  virtual void applyToParams(std::vector<QueryParam>& queryParams,
                             std::map<std::string, std::string>& headerParams) const = 0;
};

}  // namespace wd_api_v1
