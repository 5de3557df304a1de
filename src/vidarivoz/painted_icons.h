#pragma once
// Small icons drawn in a given colour: the keyboard arrows of dropdowns, expanders and links.

#include <QColor>
#include <QIcon>
#include <QRectF>

class QPainter;

namespace vidarivoz {

enum class ArrowDirection { down, up, right };

// A chevron centred in the rectangle.
void paintKeyboardArrow(QPainter& painter, const QRectF& bounds, ArrowDirection direction,
                        const QColor& color);
QIcon keyboardArrowIcon(ArrowDirection direction, const QColor& color, int size = 24);

}  // namespace vidarivoz
