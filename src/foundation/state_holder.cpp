/*
 * Holds the out-of-line helpers of the state holders: the logging behind the default error hook
 * and the builder of an event case's text.
 */
#include "foundation/state_holder.h"

#include "foundation/logging.h"

namespace foundation {

namespace detail {

void logHolderError(const std::exception& error) {
  qCWarning(lcFoundation) << "state holder failure:" << qtext(describe(error));
}

}  // namespace detail

// Example: ("Ev", "pick", {{"firm", "x"}}) gives "Ev.pick(firm: x)"; with no fields, "Ev.pick()".
// Values are appended as given.
std::string caseText(std::string_view eventType, std::string_view caseName,
                     std::initializer_list<std::pair<std::string_view, std::string>> fields) {
  std::string text(eventType);
  text += ".";
  text += caseName;
  text += "(";
  bool first = true;
  for (const auto& [name, value] : fields) {
    if (!first) text += ", ";
    first = false;
    text += name;
    text += ": ";
    text += value;
  }
  return text + ")";
}

}  // namespace foundation
