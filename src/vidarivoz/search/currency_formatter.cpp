#include "vidarivoz/search/currency_formatter.h"

#include <QLocale>
#include <QString>

#include "foundation/service_locator.h"
#include "vidarivoz/settings/settings_bloc.h"

namespace vidarivoz {

std::string CurrencyFormatter::format(double value) {
  auto& locator = foundation::ServiceLocator::instance();
  std::string language = "de";
  if (locator.isRegistered<SettingsBloc>()) {
    language = SettingsBloc::getLocaleFromLanguage(locator.get<SettingsBloc>()->state().language());
  }
  return format(value, language);
}

std::string CurrencyFormatter::format(double value, const std::string& languageCode) {
  QLocale locale(QString::fromStdString(languageCode));
  if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage) locale = QLocale(QLocale::German);
  // Qt puts the locale's own sign in place of an empty one, so a placeholder goes in and is taken out; the
  // format's own spacing around the sign stays.
  const QString placeholder(QChar(0xFFFF));
  return locale.toCurrencyString(value, placeholder, 2).remove(placeholder).toStdString();
}

}  // namespace vidarivoz
