#pragma once
// A one-line text that is cut with an ellipsis (or as the elide mode says) when it is too long for its width.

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
  // The text as it is drawn at the current width.
  QString displayedText() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString _text;
  Qt::TextElideMode _mode = Qt::ElideRight;
  Qt::Alignment _alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

}  // namespace vidarivoz
