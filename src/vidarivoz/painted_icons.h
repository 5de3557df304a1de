#pragma once
// Small icons drawn in a given colour: the keyboard arrows of dropdowns, expanders and links.

#include <functional>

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

// An icon of the given size whose pixmaps (at device pixel ratios 1 and 2) the function paints into the
// square (0, 0, size, size).
QIcon paintedIcon(int size, const std::function<void(QPainter&, const QRectF&)>& paint);

}  // namespace vidarivoz
