/*
 * Text of a build flavour, taken from the enum table below.
 */
#include "vidarivoz/app_config_flavor/app_config_flavor.h"

namespace vidarivoz {

std::string toString(AppConfigFlavor flavor) { return foundation::model::enumText(flavor); }

}  // namespace vidarivoz
