#pragma once
// A text wrapped between words, of at most a given number of lines; the last line shown is cut with an
// ellipsis when the text needs more, and so is a word too long for a line of its own.

#include <QString>
#include <QStringList>
#include <QWidget>

namespace vidarivoz {

class LineLimitedLabel : public QWidget {
  Q_OBJECT

 public:
  LineLimitedLabel(const QString& text, int maxLines, QWidget* parent = nullptr);

  const QString& text() const { return _text; }
  int maxLines() const { return _maxLines; }
  // The lines as they are drawn at the width.
  QStringList displayedLines(int width) const;
  QStringList displayedLines() const { return displayedLines(width()); }

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString _text;
  int _maxLines;
};

}  // namespace vidarivoz
