#pragma once

#include "foundation/model_fields.h"

namespace vidarivoz {

// The languages a user may choose; defaultLanguage follows the operating system.
enum class Languages { defaultLanguage, english, german, polish };

constexpr auto enumTable(Languages) {
  return foundation::model::EnumTable<Languages, 4>{"Languages",
                                                    {{{Languages::defaultLanguage, "defaultLanguage"},
                                                      {Languages::english, "english"},
                                                      {Languages::german, "german"},
                                                      {Languages::polish, "polish"}}}};
}

}  // namespace vidarivoz
