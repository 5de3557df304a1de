/*
 * Sets up the user-name label in the theme's large body font, made bold, with the primary colour
 * set as the text colour through the label's palette.
 */
#include "wd_desktop/home_page/user_name.h"

#include "vidarivoz/theme/theme_manager.h"

namespace wd_desktop {

UserName::UserName(const QString& name, QWidget* parent) : QLabel(name, parent) {
  setObjectName(QStringLiteral("userName"));
  const vidarivoz::WdTheme theme = vidarivoz::ThemeManager::current();
  QFont font = theme.textTheme.bodyLarge;
  font.setBold(true);
  setFont(font);
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, theme.primaryColor);
  setPalette(colours);
}

}  // namespace wd_desktop
