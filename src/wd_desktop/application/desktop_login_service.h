#pragma once
// The desktop's login service, handed to LogInBloc.

#include "vidarivoz/login/i_log_in_service.h"

namespace wd_desktop {

class DesktopLoginService : public vidarivoz::ILogInService {};

}  // namespace wd_desktop
