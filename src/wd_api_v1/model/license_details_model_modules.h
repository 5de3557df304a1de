/*
 * Describes one licensed module by a name from a fixed set of eighteen, plus an optional active
 * flag. The name enum's table maps each enumerator to a display string that may contain spaces,
 * slashes or ampersands, so the table, not the identifier, fixes the string. The listFromJson
 * defined for this type reads an array of modules. It skips any element that is not an object, and
 * skips and logs any element whose name is missing or unknown, so one bad entry does not drop the
 * rest.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"

namespace wd_api_v1 {

enum class LicenseDetailsModelModulesNameEnum { auftragsbearbeitung, kundendienst, projektverwaltung, zeiterfassung, lagerLogistik, finanzbuchhaltung, mobileApps, dokumentenarchiv, einkaufBestellwesen, kalender, serienbriefe, controlling, wartungService, angebotskalkulation, kasse, mahnwesen, schnittstellenExport, personalplanung };

// EnumTable<E, 18> matches the eighteen pairs below. A module added to the enum needs its pair
// here and the count raised at the same time.
constexpr auto enumTable(LicenseDetailsModelModulesNameEnum) {
  using E = LicenseDetailsModelModulesNameEnum;
  return foundation::model::EnumTable<E, 18>{"LicenseDetailsModelModulesNameEnum", {{
      {E::auftragsbearbeitung, "Auftragsbearbeitung"},
      {E::kundendienst, "Kundendienst"},
      {E::projektverwaltung, "Projektverwaltung"},
      {E::zeiterfassung, "Zeiterfassung"},
      {E::lagerLogistik, "Lager/Logistik"},
      {E::finanzbuchhaltung, "Finanzbuchhaltung"},
      {E::mobileApps, "Mobile Apps"},
      {E::dokumentenarchiv, "Dokumentenarchiv"},
      {E::einkaufBestellwesen, "Einkauf & Bestellwesen"},
      {E::kalender, "Kalender"},
      {E::serienbriefe, "Serienbriefe"},
      {E::controlling, "Controlling"},
      {E::wartungService, "Wartung/Service"},
      {E::angebotskalkulation, "Angebotskalkulation"},
      {E::kasse, "Kasse"},
      {E::mahnwesen, "Mahnwesen"},
      {E::schnittstellenExport, "Schnittstellen & Export"},
      {E::personalplanung, "Personalplanung"},
  }}};
}

using LicenseDetailsModelModulesNameEnumTypeTransformer = foundation::model::EnumTypeTransformer<LicenseDetailsModelModulesNameEnum>;

struct LicenseDetailsModelModules {
  // name is required; the {} gives auftragsbearbeitung in a default-constructed value.
  LicenseDetailsModelModulesNameEnum name{};
  std::optional<bool> active;

  static constexpr std::string_view className = "LicenseDetailsModelModules";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::required("name", &LicenseDetailsModelModules::name),
        fm::optional("active", &LicenseDetailsModelModules::active)};
  }

  WD_MODEL_OPERATIONS(LicenseDetailsModelModules)
};

}  // namespace wd_api_v1
