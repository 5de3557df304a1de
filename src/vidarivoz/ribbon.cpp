/*
 * A fixed-size strip filled with its colour, with a one-pixel divider in the theme's divider
 * colour down its right edge; its height follows the line height of the text style.
 */
#include "vidarivoz/ribbon.h"

#include <QFontMetrics>
#include <QPainter>

#include "vidarivoz/theme/theme_manager.h"

namespace vidarivoz {

Ribbon::Ribbon(QFont textStyle, bool isWholeDay, QColor color, QWidget* parent)
    : QWidget(parent), _textStyle(std::move(textStyle)), _isWholeDay(isWholeDay), _color(std::move(color)) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

int Ribbon::contentHeight() const {
  const int lines = _isWholeDay ? 1 : 2;
  const int padding = _isWholeDay ? 4 : 16;
  // With a line height of 20, a timed entry gives 2 * 20 + 2 * 16 = 72 and a whole-day entry gives
  // 20 + 2 * 4 = 28.
  return lines * QFontMetrics(_textStyle).height() + 2 * padding;
}

QSize Ribbon::sizeHint() const { return {stripWidth, contentHeight()}; }

void Ribbon::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), _color);
  // The divider is drawn after the fill so it covers the strip's last column.
  painter.fillRect(QRect(width() - 1, 0, 1, height()), ThemeManager::current().dividerColor);
}

}  // namespace vidarivoz
