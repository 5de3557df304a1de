#pragma once
// The host versions from which the dashboard's features are offered, and the gate that asks for them.

#include <string_view>

namespace vidarivoz {

inline constexpr std::string_view recentRecordsVersion = "2022.36";
inline constexpr std::string_view recommendedRecordsVersion = "2023.50";
inline constexpr std::string_view calendarEventsVersion = "2023.50";

// True when the host version held by the VersionCubit of the service locator has reached the threshold
// (German numbering; mapped for a Polish host). A host below the base version 2021.33 has reached none.
bool isVersionGateOpen(std::string_view threshold);

}  // namespace vidarivoz
