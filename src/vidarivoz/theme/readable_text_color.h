#pragma once
// The text colour that stays readable on a coloured background.

#include <QColor>

namespace vidarivoz {

class ReadableTextColor {
 public:
  ReadableTextColor() = delete;

  // Black on a background whose relative luminance (sRGB, weights 0.2126, 0.7152, 0.0722) is 0.5 or
  // more, or is no number; white otherwise.
  static QColor getColor(const QColor& background);
  static double relativeLuminance(const QColor& color);
};

}  // namespace vidarivoz
