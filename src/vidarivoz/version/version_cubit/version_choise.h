#pragma once

#include "vidarivoz/version/version_cubit/version_info.h"

namespace vidarivoz {

// One entry of a feature gate: the value applies from this host version on.
template <class T>
struct VersionChoise {
  VersionInfo version;
  T value;
};

}  // namespace vidarivoz
