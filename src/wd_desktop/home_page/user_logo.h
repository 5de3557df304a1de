#pragma once
// The company logo: a row whose left half shows the chosen company's logo, or a "Firmenlogo" card while
// it is asked for, when the request fails or when there is none; a tap opens the host's company-data
// settings card. The right half is empty.

#include <QCoroTask>
#include <QImage>
#include <QWidget>

#include "wd_desktop/home_page/pelmor_requests.h"

class QLabel;

namespace wd_desktop {

class UserLogoArea;

class UserLogo : public QWidget {
  Q_OBJECT

 public:
  static constexpr QRgb addBoxColor = 0xFF328700;

  // The firm of FirmPickBloc's state; the logo comes from the request (the PelmorConnection when none).
  explicit UserLogo(QWidget* parent = nullptr, PictureRequest request = {});

  const std::string& firm() const { return _firm; }
  // The shown logo; null while the "Firmenlogo" card is shown.
  const QImage& logo() const { return _logo; }
  // The tappable left half.
  QWidget* area() const;

 private:
  QCoro::Task<> _load(PictureRequest request);
  void _render();

  std::string _firm;
  QImage _logo;
  int _generation = 0;
  UserLogoArea* _area;
};

}  // namespace wd_desktop
