#pragma once
// Where the login page's state holders send a failed server call: the failure handler with its default
// callbacks, not on behalf of the credential check.

#include <exception>

namespace wd_desktop {

void handleApiFailure(std::exception_ptr failure);

}  // namespace wd_desktop
