/*
 * Picks black or white text for a background by its relative luminance, which weights the sRGB
 * channels after their gamma is undone.
 */
#include "vidarivoz/theme/readable_text_color.h"

#include <cmath>

namespace vidarivoz {

namespace {

// Undoes the sRGB gamma of one channel in [0, 1]: a straight line below the threshold and a power
// curve above it.
double linearised(double channel) {
  return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

}  // namespace

double ReadableTextColor::relativeLuminance(const QColor& color) {
  const QColor rgb = color.toRgb();
  return 0.2126 * linearised(rgb.redF()) + 0.7152 * linearised(rgb.greenF()) +
         0.0722 * linearised(rgb.blueF());
}

QColor ReadableTextColor::getColor(const QColor& background) {
  const double luminance = relativeLuminance(background);
  if (std::isnan(luminance) || luminance >= 0.5) return QColor(Qt::black);
  return QColor(Qt::white);
}

}  // namespace vidarivoz
