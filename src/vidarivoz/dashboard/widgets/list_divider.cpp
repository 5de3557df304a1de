/*
 * Provides the divider drawn between list rows and a helper that puts new dividers between the
 * widgets of a list.
 */
#include "vidarivoz/dashboard/widgets/list_divider.h"

#include <QPainter>

#include "vidarivoz/theme/theme_manager.h"

namespace vidarivoz {

ListDivider::ListDivider(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("listDivider"));
  setFixedHeight(dividerHeight);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

std::vector<QWidget*> ListDivider::insertDividersToWidgetList(const std::vector<QWidget*>& widgets) {
  std::vector<QWidget*> result;
  for (QWidget* widget : widgets) {
    // A divider goes before every widget except the first, so none leads or trails; an empty input
    // gives an empty result.
    if (!result.empty()) result.push_back(new ListDivider());
    result.push_back(widget);
  }
  return result;
}

void ListDivider::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A one-pixel line across the middle of the divider's height.
  painter.fillRect(QRect(0, height() / 2, width(), 1), ThemeManager::current().dividerColor);
}

}  // namespace vidarivoz
