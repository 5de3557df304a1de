/*
 * Builds the log texts of the three events with caseText under the type name "FirmPickEvent"; only
 * Pick carries a field, its firm.
 */
#include "vidarivoz/firm_pick/firm_pick_event.h"

#include "foundation/state_holder.h"

namespace vidarivoz {

namespace {
constexpr std::string_view eventType = "FirmPickEvent";
}  // namespace

std::string GetFirms::toString() const { return foundation::caseText(eventType, "getFirms"); }
std::string Pick::toString() const { return foundation::caseText(eventType, "pick", {{"firm", firm}}); }
std::string VerifyFirm::toString() const { return foundation::caseText(eventType, "verifyFirm"); }

}  // namespace vidarivoz
