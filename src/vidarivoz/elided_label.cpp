#include "vidarivoz/elided_label.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>

namespace vidarivoz {

namespace {

int pixelSizeOf(const QFont& font) {
  if (font.pixelSize() > 0) return font.pixelSize();
  return QFontMetrics(font).height();
}

}  // namespace

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent) : QWidget(parent), _text(text) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ElidedLabel::setText(const QString& text) {
  if (text == _text) return;
  _text = text;
  updateGeometry();
  update();
}

void ElidedLabel::setElideMode(Qt::TextElideMode mode) {
  _mode = mode;
  update();
}

void ElidedLabel::setAlignment(Qt::Alignment alignment) {
  _alignment = alignment;
  update();
}

void ElidedLabel::setSmallestPixelSize(int pixelSize) {
  _smallestPixelSize = std::max(0, pixelSize);
  update();
}

int ElidedLabel::fittingPixelSize(const QFont& font, const QString& text, int width, int smallestPixelSize) {
  const int largest = pixelSizeOf(font);
  const int smallest = std::clamp(smallestPixelSize, 1, largest);
  QFont trial = font;
  // The same measure the cut uses: a rounded advance can fit where the exact text does not. Each size
  // measured loads a font engine, so the sizes are halved instead of walked one by one; the text grows with
  // its size.
  const auto fits = [&](int size) {
    trial.setPixelSize(size);
    return QFontMetrics(trial).elidedText(text, Qt::ElideRight, width) == text;
  };
  if (largest == smallest || fits(largest)) return largest;
  int fitting = smallest;  // fits, or is the smallest
  int tooWide = largest;
  while (tooWide - fitting > 1) {
    const int size = fitting + (tooWide - fitting) / 2;
    (fits(size) ? fitting : tooWide) = size;
  }
  return fitting;
}

QFont ElidedLabel::displayedFont() const {
  QFont shown = font();
  if (_smallestPixelSize > 0)
    shown.setPixelSize(fittingPixelSize(font(), _text, width(), _smallestPixelSize));
  return shown;
}

QString ElidedLabel::displayedText() const {
  return QFontMetrics(displayedFont()).elidedText(_text, _mode, width());
}

QSize ElidedLabel::sizeHint() const {
  const QFontMetrics metrics = fontMetrics();
  return {metrics.horizontalAdvance(_text), metrics.height()};
}

QSize ElidedLabel::minimumSizeHint() const { return {0, fontMetrics().height()}; }

void ElidedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  const QFont shown = displayedFont();
  painter.setFont(shown);
  painter.drawText(rect(), static_cast<int>(_alignment),
                   QFontMetrics(shown).elidedText(_text, _mode, width()));
}

}  // namespace vidarivoz
