/*
 * Lists the build flavours, gives enumText their texts through an enum table, and fixes at compile
 * time which flavour this build is.
 */
#pragma once
// The build flavours; this build is "prod".

#include <string>

#include "foundation/model_fields.h"

namespace vidarivoz {

enum class AppConfigFlavor { prod, local, integration, tst, dev };

// Found by the enum-text helpers through its argument type; the 5 is the number of pairs listed,
// one per enumerator, and "AppConfigFlavor" heads the text toString builds.
constexpr auto enumTable(AppConfigFlavor) {
  return foundation::model::EnumTable<AppConfigFlavor, 5>{"AppConfigFlavor",
                                                          {{{AppConfigFlavor::prod, "prod"},
                                                            {AppConfigFlavor::local, "local"},
                                                            {AppConfigFlavor::integration, "integration"},
                                                            {AppConfigFlavor::tst, "tst"},
                                                            {AppConfigFlavor::dev, "dev"}}}};
}

// constexpr, so code can branch on the flavour at compile time.
inline constexpr AppConfigFlavor appConfigFlavor = AppConfigFlavor::prod;

// "AppConfigFlavor." followed by the name.
std::string toString(AppConfigFlavor flavor);

}  // namespace vidarivoz
