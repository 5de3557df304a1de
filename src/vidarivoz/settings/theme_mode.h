#pragma once

#include "foundation/model_fields.h"

namespace vidarivoz {

// Light, dark, or as the operating system says.
enum class ThemeMode { system, light, dark };

constexpr auto enumTable(ThemeMode) {
  return foundation::model::EnumTable<ThemeMode, 3>{
      "ThemeMode", {{{ThemeMode::system, "system"}, {ThemeMode::light, "light"}, {ThemeMode::dark, "dark"}}}};
}

}  // namespace vidarivoz
