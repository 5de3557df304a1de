#pragma once
// One row of the contract card: the label in a box at least 120 pixels wide, then the value view; 8 pixels
// around.

#include <QString>
#include <QWidget>

class QLabel;

namespace wd_desktop {

class LicenseDataWidget : public QWidget {
  Q_OBJECT

 public:
  static constexpr int labelWidth = 120;
  static constexpr int padding = 8;

  // Takes ownership of data.
  LicenseDataWidget(const QString& label, QWidget* data, bool isBold, QWidget* parent = nullptr);

  QLabel* labelView() const { return _label; }
  // The width the label's text takes in its font.
  int labelTextWidth() const;
  // Widens (never narrows below labelWidth) the label's box, so that rows share one label column.
  void setLabelWidth(int width);
  QWidget* data() const { return _data; }

 private:
  QLabel* _label;
  QWidget* _data;
};

}  // namespace wd_desktop
