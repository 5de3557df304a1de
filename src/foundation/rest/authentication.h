#pragma once
// Authentication schemes over a package's query parameter type.

#include <map>
#include <string>
#include <vector>

namespace foundation::rest {

// May add to the query parameters or the headers of a request.
template <class Param>
class AuthenticationOf {
 public:
  virtual ~AuthenticationOf() = default;
  virtual void applyToParams(std::vector<Param>& queryParams,
                             std::map<std::string, std::string>& headerParams) const = 0;
};

// Bearer token; empty until the owner of the client has obtained one, and then no header is sent.
template <class Param>
class OAuthOf : public AuthenticationOf<Param> {
 public:
  explicit OAuthOf(std::string accessToken = {}) : accessToken(std::move(accessToken)) {}

  void applyToParams(std::vector<Param>&, std::map<std::string, std::string>& headerParams) const override {
    if (!accessToken.empty()) headerParams["Authorization"] = "Bearer " + accessToken;
  }

  std::string accessToken;
};

}  // namespace foundation::rest
