/*
 * Keeps the host version as cubit state and persists it through the state store under storageKey,
 * as an object holding the version's text form. hydrate receives the two converters. setVersion
 * emits only when the text form changes, and reset emits the base version.
 */
#include "vidarivoz/version/version_cubit/version_cubit.h"

#include <nlohmann/json.hpp>

#include "foundation/errors.h"

namespace vidarivoz {

VersionCubit::VersionCubit(std::shared_ptr<foundation::StateStore> store, VersionInfo initial)
    : Cubit(std::move(initial)) {
  hydrate(std::move(store), std::string(storageKey), &VersionCubit::toJson, &VersionCubit::fromJson);
}

void VersionCubit::setVersion(std::string_view text) {
  VersionInfo version = VersionInfo::fromString(text);
  // The text forms differ for a German and a Polish version with the same numbers, so a change of
  // numbering alone is still emitted.
  if (version.toString() != state().toString()) emit(std::move(version));
}

void VersionCubit::reset() { emit(VersionInfo::fromString(baseVersion)); }

foundation::Json VersionCubit::toJson(const VersionInfo& state) {
  foundation::Json record = foundation::Json::object();
  record["value"] = state.toString();
  return record;
}

VersionInfo VersionCubit::fromJson(const foundation::Json& record) {
  // Checked before access because operator[] on a const nlohmann json with a missing key is
  // undefined.
  if (!record.is_object() || !record.contains("value") || !record["value"].is_string()) {
    throw foundation::TypeError("VersionCubit: \"value\" must be a text");
  }
  return VersionInfo::fromString(record["value"].get_ref<const std::string&>());
}

}  // namespace vidarivoz
