#pragma once

#include <string>

#include "wd_api_v1/auth/authentication.h"

namespace wd_api_v1 {

// Bearer token; empty until the owner of the client has obtained one.
class OAuth : public Authentication {
 public:
  explicit OAuth(std::string accessToken = {}) : accessToken(std::move(accessToken)) {}

  void applyToParams(std::vector<QueryParam>&, std::map<std::string, std::string>& headerParams) const override {
    if (!accessToken.empty()) headerParams["Authorization"] = "Bearer " + accessToken;
  }

  std::string accessToken;
};

}  // namespace wd_api_v1
