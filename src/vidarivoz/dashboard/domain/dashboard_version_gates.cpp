/*
 * Decides whether the host has reached a feature's version by asking VersionHelper::byVersion with
 * two steps: false from the base version, true from the threshold.
 */
#include "vidarivoz/dashboard/domain/dashboard_version_gates.h"

#include <optional>
#include <vector>

#include "foundation/service_locator.h"
#include "vidarivoz/version/version_cubit/version_helper.h"

namespace vidarivoz {

bool isVersionGateOpen(std::string_view threshold) {
  const auto versions = foundation::ServiceLocator::instance().get<VersionCubit>();
  const std::optional<bool> open =
      VersionHelper::byVersion<bool>(*versions, {{VersionInfo::fromString(VersionCubit::baseVersion), false},
                                                 {VersionInfo::fromString(threshold), true}});
  // No value, which the header gives for a host below the base version, counts as closed.
  return open.value_or(false);
}

}  // namespace vidarivoz
