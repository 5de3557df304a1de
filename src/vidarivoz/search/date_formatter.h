#pragma once
// Dates as the views show them. Patterns use the date-pattern letters of the locale data (y, M, L, d, E,
// H, h, m, s, a and quoted text), e.g. "dd.MM.yyyy", "HH:mm", "EEEE", "d MMMM y".

#include <optional>
#include <string>

#include "foundation/date_time.h"

namespace vidarivoz {

struct DateFormatOptions {
  std::string format = "dd.MM.yyyy";
  // A locale name such as "de" or "pl"; none: the application's locale ("de").
  std::optional<std::string> locale;
};

class DateFormatter {
 public:
  DateFormatter() = delete;

  using Options = DateFormatOptions;

  // The date's own calendar fields (UTC or local, as it is) in the pattern and locale; the empty text for
  // no date. A pattern or locale that cannot be used gives the date in German with the full month name and
  // the time of day with seconds ("5. März 2024 14:03:09").
  static std::string getDateForDisplay(const std::optional<foundation::DateTime>& date, const Options& options = {});
};

}  // namespace vidarivoz
