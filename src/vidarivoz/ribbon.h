#pragma once
// The coloured strip beside a calendar entry: as tall as one (whole-day) or two (timed) lines of the
// entry's text style plus its padding.

#include <QColor>
#include <QFont>
#include <QWidget>

namespace vidarivoz {

class Ribbon : public QWidget {
  Q_OBJECT

 public:
  static constexpr int stripWidth = 10;

  Ribbon(QFont textStyle, bool isWholeDay, QColor color, QWidget* parent = nullptr);

  // 4 pixels above and below one line for a whole-day entry, 16 around two lines for a timed one.
  int contentHeight() const;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QFont _textStyle;
  bool _isWholeDay;
  QColor _color;
};

}  // namespace vidarivoz
