#pragma once
// The signed-in user's picture: a transparent layer over the page with one tappable cell (1/6 to 2/6 of
// the width, 3/12 to 5/12 of the height). The cell shows the employee's avatar clipped to a circle, or
// nothing while it is asked for, when the request fails or when there is none. A tap opens the user in
// the host's employee module.

#include <QCoroTask>
#include <QImage>

#include "wd_desktop/home_page/pelmor_requests.h"
#include "wd_desktop/widgets/tappable_widget.h"

namespace wd_desktop {

class UserAvatar : public TappableWidget {
  Q_OBJECT

 public:
  // The user of LogInBloc's state; the avatar comes from the request (the PelmorConnection when none).
  explicit UserAvatar(QWidget* parent = nullptr, PictureRequest request = {});

  const std::string& user() const { return _user; }
  // The shown avatar; null while there is none.
  const QImage& avatar() const { return _avatar; }
  // Where the cell lies, in the layer's coordinates.
  QRect cellRect() const;
  // The same for a layer of that size.
  static QRect cellRectFor(const QSize& layer);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void tapped() override;
  bool isInTapArea(const QPoint& point) const override;

 private:
  QCoro::Task<> _load(PictureRequest request);

  std::string _user;
  QImage _avatar;
  int _generation = 0;
};

}  // namespace wd_desktop
