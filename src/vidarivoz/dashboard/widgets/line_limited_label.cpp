/*
 * Draws text wrapped between words into at most maxLines lines, cutting overflow with an ellipsis.
 * displayedLines does the layout for a given width. The size methods and paintEvent all derive
 * from it, so the height is the number of lines times the font height.
 */
#include "vidarivoz/dashboard/widgets/line_limited_label.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

namespace vidarivoz {

LineLimitedLabel::LineLimitedLabel(const QString& text, int maxLines, QWidget* parent)
    : QWidget(parent), _text(text), _maxLines(std::max(1, maxLines)) {
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

QStringList LineLimitedLabel::displayedLines(int width) const {
  const QFontMetrics metrics(font());
  // A width of zero or less is treated as one pixel, so the layout still produces lines.
  width = std::max(1, width);
  QTextLayout layout(_text, font());
  QTextOption option;
  // Lines break between words only; a word longer than the width is cut on its own line.
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    // With maxLines 2, the first line is laid out normally. The second line takes all the
    // remaining text, with its whitespace collapsed, cut to the width, so text that would fill
    // three lines shows one full line and then "rest…".
    if (lines.size() + 1 == _maxLines) {
      // The last allowed line takes the rest of the text, cut to the width.
      const QString rest = _text.mid(line.textStart()).simplified();
      lines.push_back(metrics.elidedText(rest, Qt::ElideRight, width));
      break;
    }
    lines.push_back(
        metrics.elidedText(_text.mid(line.textStart(), line.textLength()).trimmed(), Qt::ElideRight, width));
  }
  layout.endLayout();
  // Empty text produces no layout lines; one empty line keeps the height at one font line.
  if (lines.isEmpty()) lines.push_back(QString());
  return lines;
}

int LineLimitedLabel::heightForWidth(int width) const {
  return static_cast<int>(displayedLines(width).size()) * QFontMetrics(font()).height();
}

QSize LineLimitedLabel::sizeHint() const {
  const QFontMetrics metrics(font());
  // The natural width is capped at 240 pixels, so long text asks for a wrapped layout instead of
  // one wide line.
  const int width = std::min(metrics.horizontalAdvance(_text), 240);
  return {width, heightForWidth(std::max(width, 1))};
}

QSize LineLimitedLabel::minimumSizeHint() const { return {0, QFontMetrics(font()).height()}; }

void LineLimitedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(foregroundRole()));
  const int lineHeight = QFontMetrics(font()).height();
  int y = 0;
  for (const QString& line : displayedLines()) {
    painter.drawText(QRect(0, y, width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter, line);
    y += lineHeight;
  }
}

}  // namespace vidarivoz
