#pragma once
// What the home page reads of the shared state holders in the service locator; the empty text while a
// holder is not registered or cannot be read.

#include <string>

namespace wd_desktop {

// The user of LogInBloc's state.
std::string signedInUser();
// The firm of FirmPickBloc's state.
std::string chosenFirm();
// The text form of VersionCubit's state.
std::string hostVersionText();

}  // namespace wd_desktop
