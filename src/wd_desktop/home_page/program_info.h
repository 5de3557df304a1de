#pragma once
// The licence number and the host's product version, read once when the view is built; a tap opens
// the host's product dialog.

#include <QWidget>

class QLabel;

namespace wd_desktop {

class ProgramInfo : public QWidget {
  Q_OBJECT

 public:
  // The host dialog that a tap opens.
  static constexpr const char* productDialog = "5";

  // labelWidth: the least width of the two label boxes.
  explicit ProgramInfo(double labelWidth, QWidget* parent = nullptr);

  QString licenseNumber() const;
  QString productVersion() const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QLabel* _licenseNumber;
  QLabel* _productVersion;
  bool _pressed = false;
};

}  // namespace wd_desktop
