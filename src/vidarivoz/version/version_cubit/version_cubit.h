#pragma once
// The current host version; persisted as {"value": the version's text form}.

#include <memory>
#include <string_view>

#include "foundation/state_holder.h"
#include "vidarivoz/version/version_cubit/version_info.h"

namespace vidarivoz {

class VersionCubit : public foundation::Cubit<VersionInfo> {
 public:
  static constexpr std::string_view storageKey = "VersionCubit";
  // The version of a fresh installation and after a log-out.
  static constexpr std::string_view baseVersion = "2021.33";

  // Restores the stored version; the given one when there is none or it cannot be read.
  VersionCubit(std::shared_ptr<foundation::StateStore> store, VersionInfo initial);

  // Emits the parsed version when its text form differs from the current one. A text that cannot be
  // parsed throws foundation::FormatException and leaves the state alone.
  void setVersion(std::string_view text);
  // Back to the base version.
  void reset();

  static foundation::Json toJson(const VersionInfo& state);
  // Throws when "value" is missing, no text or no version.
  static VersionInfo fromJson(const foundation::Json& record);
};

}  // namespace vidarivoz
