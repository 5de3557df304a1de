#include "wd_desktop/title_widget.h"

#include "vidarivoz/theme/readable_text_color.h"
#include "vidarivoz/theme/theme_manager.h"

namespace wd_desktop {

TitleWidget::TitleWidget(const QString& title, QWidget* parent) : QLabel(title, parent) {
  setObjectName(QStringLiteral("titleWidget"));
  const vidarivoz::WdTheme theme = vidarivoz::ThemeManager::current();
  QFont font = theme.textTheme.titleMedium;
  font.setWeight(QFont::Bold);
  setFont(font);
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, vidarivoz::ReadableTextColor::getColor(theme.primaryColor));
  setPalette(colours);
  setAlignment(Qt::AlignCenter);
  // The move strip lies under the title: presses go on to it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

}  // namespace wd_desktop
