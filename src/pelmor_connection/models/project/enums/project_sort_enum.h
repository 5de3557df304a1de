#pragma once

#include "pelmor_connection/models/sort_converter.h"

namespace pelmor_connection {

// The orders a project list can be requested in.
enum class ProjectSort {
  keyAsc,
  keyDesc,
  addressNameAsc,
  addressNameDsc,
  keywordAsc,
  keywordDsc,
  lastChangeDateTimeAsc,
  lastChangeDateTimeDsc,
  mainProjectAsc,
  mainProjectDsc
};

// Both main-project orders send "mainProject.desc"; there is no ascending main-project text. v1 sorts the
// customer by "postAddress.addressKey", v0 by "addressName".
// clang-format off
constexpr auto sortEnumTable(ProjectSort) {
  using S = ProjectSort;
  return SortEnumTable<S, 10>{"ProjectSort", {{
      // value                    name                     v1 text                        v0 text
      {S::keyAsc,                 "keyAsc",                "key.asc",                     "key.asc"},
      {S::keyDesc,                "keyDesc",               "key.desc",                    "key.desc"},
      {S::addressNameAsc,         "addressNameAsc",        "postAddress.addressKey.asc",  "addressName.asc"},
      {S::addressNameDsc,         "addressNameDsc",        "postAddress.addressKey.desc", "addressName.desc"},
      {S::keywordAsc,             "keywordAsc",            "keyword.asc",                 "keyword.asc"},
      {S::keywordDsc,             "keywordDsc",            "keyword.desc",                "keyword.desc"},
      {S::lastChangeDateTimeAsc,  "lastChangeDateTimeAsc", "lastChangeDateTime.asc",      "lastChangeDate.asc"},
      {S::lastChangeDateTimeDsc,  "lastChangeDateTimeDsc", "lastChangeDateTime.desc",     "lastChangeDate.desc"},
      {S::mainProjectAsc,         "mainProjectAsc",        "mainProject.desc",            "mainProject.desc"},
      {S::mainProjectDsc,         "mainProjectDsc",        "mainProject.desc",            "mainProject.desc"},
  }}};
}
// clang-format on
constexpr auto enumTable(ProjectSort sort) { return sortEnumNames(sort); }

class ProjectSortConverter : public SortConverter<ProjectSort> {};

}  // namespace pelmor_connection
