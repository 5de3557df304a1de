#pragma once
// The events of DashboardDocumentWidgetBloc.

#include <cstdint>
#include <string>
#include <variant>

namespace vidarivoz {

// Fetch the card's rows; count is the number wanted (always 5).
struct GetRecentDocuments {
  int64_t count;
  bool operator==(const GetRecentDocuments&) const = default;
  std::string toString() const;
};

// Back to "not loaded".
struct ResetDocumentWidget {
  bool operator==(const ResetDocumentWidget&) const = default;
  std::string toString() const;
};

using DashboardDocumentWidgetEvent = std::variant<GetRecentDocuments, ResetDocumentWidget>;

}  // namespace vidarivoz
