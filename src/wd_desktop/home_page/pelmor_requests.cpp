#include "wd_desktop/home_page/pelmor_requests.h"

#include "foundation/errors.h"

namespace wd_desktop {

QCoro::Task<std::optional<std::string>> requestEmployeeAvatar(std::string) {
  throw foundation::StateError("no connection to ask for the avatar");
  co_return std::nullopt;
}

QCoro::Task<std::optional<std::string>> requestCompanyLogo(std::string) {
  throw foundation::StateError("no connection to ask for the logo");
  co_return std::nullopt;
}

}  // namespace wd_desktop
