#pragma once
// Amounts in the currency format of the user's language, without a currency sign.

#include <string>

namespace vidarivoz {

class CurrencyFormatter {
 public:
  CurrencyFormatter() = delete;

  // Two decimals with the language's grouping and decimal marks; what the format puts around its sign
  // stays (German: "1.234,50" followed by a non-breaking space; English: "1,234.50"). The language is the
  // one of the registered SettingsBloc; German without one, or for a language without locale data.
  static std::string format(double value);
  // The same for a language code ("de", "en", "pl").
  static std::string format(double value, const std::string& languageCode);
};

}  // namespace vidarivoz
