#pragma once
// A one-line text that is cut with an ellipsis (or as the elide mode says) when it is too long for its width.
// With a smallest pixel size set, a text too long for the width first shrinks, from its font's size down to
// that size, and is cut only when it does not fit even then.

#include <QFont>
#include <QString>
#include <QWidget>

namespace vidarivoz {

class ElidedLabel : public QWidget {
  Q_OBJECT

 public:
  explicit ElidedLabel(const QString& text = {}, QWidget* parent = nullptr);

  const QString& text() const { return _text; }
  void setText(const QString& text);
  void setElideMode(Qt::TextElideMode mode);
  void setAlignment(Qt::Alignment alignment);
  // 0 (the default): the text keeps its font's size.
  void setSmallestPixelSize(int pixelSize);
  // The font the text is drawn in at the current width.
  QFont displayedFont() const;
  // The text as it is drawn at the current width.
  QString displayedText() const;

  // The largest pixel size, from the font's own down to the smallest, at which the text is at most the
  // width wide; the smallest when none is.
  static int fittingPixelSize(const QFont& font, const QString& text, int width, int smallestPixelSize);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString _text;
  Qt::TextElideMode _mode = Qt::ElideRight;
  Qt::Alignment _alignment = Qt::AlignLeft | Qt::AlignVCenter;
  int _smallestPixelSize = 0;
};

}  // namespace vidarivoz
