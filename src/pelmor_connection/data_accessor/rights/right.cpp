/*
 * Gives each right its text name, looked up by its position in rightNames.
 */
#include "pelmor_connection/data_accessor/rights/right.h"

namespace pelmor_connection {

std::string_view name(Right right) { return rightNames[static_cast<std::size_t>(right)].second; }

// Example: itemRead gives "Right.itemRead".
std::string rightToString(Right right) { return "Right." + std::string(name(right)); }

}  // namespace pelmor_connection
