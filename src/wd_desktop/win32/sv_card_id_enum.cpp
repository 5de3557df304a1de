/*
 * Expands the card list into a constant table that pairs each enumerator with its spelled name and
 * its host number. name, toString and getInt each find a value by linear search in this table.
 */
#include "wd_desktop/win32/sv_card_id_enum.h"

#include <array>

#include "foundation/errors.h"

namespace wd_desktop {

namespace {

struct SvCardEntry {
  SvCardId card;
  std::string_view name;
  int number;
};

// The host's map (_svIdIntMap), with each value's name beside it.
constexpr std::array _svIdIntMap{
#define WD_SV_CARD_ENTRY(name, number) SvCardEntry{SvCardId::name, #name, number},
    WD_SV_CARD_IDS(WD_SV_CARD_ENTRY)
#undef WD_SV_CARD_ENTRY
};

const SvCardEntry* find(SvCardId card) {
  for (const auto& entry : _svIdIntMap) {
    if (entry.card == card) return &entry;
  }
  return nullptr;
}

}  // namespace

std::string_view name(SvCardId card) {
  if (const auto* entry = find(card)) return entry->name;
  // The message shows the enumerator's underlying value, which is its position in the list, not
  // the host's number.
  throw foundation::ArgumentError("not an SvCardId: " + std::to_string(static_cast<int>(card)));
}

std::string toString(SvCardId card) { return "SvCardId." + std::string(name(card)); }

int SvCardIdConverter::getInt(SvCardId card) {
  const auto* entry = find(card);
  // -2 is used because -1 already belongs to eNone.
  return entry ? entry->number : -2;
}

}  // namespace wd_desktop
