#pragma once
// The licence number and the host's product version, read once when the view is built; a tap opens
// the host's product dialog.

#include "wd_desktop/widgets/tappable_widget.h"

class QLabel;

namespace wd_desktop {

class ProgramInfo : public TappableWidget {
  Q_OBJECT

 public:
  // The host dialog that a tap opens.
  static constexpr const char* productDialog = "5";

  // labelWidth: the least width of the two label boxes.
  explicit ProgramInfo(double labelWidth, QWidget* parent = nullptr);

  QString licenseNumber() const;
  QString productVersion() const;

 protected:
  void tapped() override;

 private:
  QLabel* _licenseNumber;
  QLabel* _productVersion;
};

}  // namespace wd_desktop
