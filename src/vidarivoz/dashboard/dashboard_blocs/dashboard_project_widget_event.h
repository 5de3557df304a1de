#pragma once
// The events of DashboardProjectWidgetBloc.

#include <cstdint>
#include <string>
#include <variant>

namespace vidarivoz {

// Fetch the card's rows; count is the number wanted (always 5).
struct GetRecentProjects {
  int64_t count;
  bool operator==(const GetRecentProjects&) const = default;
  std::string toString() const;
};

// Back to "not loaded".
struct ResetProjectWidget {
  bool operator==(const ResetProjectWidget&) const = default;
  std::string toString() const;
};

using DashboardProjectWidgetEvent = std::variant<GetRecentProjects, ResetProjectWidget>;

}  // namespace vidarivoz
