#pragma once

#include "vidarivoz/settings/settings_bloc.h"

namespace vidarivoz {

// The base-path setter that SettingsBloc gets at start: it looks up the SorvaneApiClient of the service
// locator when called and hands it the address (setBasePath).
ApiBasePathSetter apiClientBasePathSetter();

}  // namespace vidarivoz
