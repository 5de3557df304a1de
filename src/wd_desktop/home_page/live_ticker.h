#pragma once
// The ticker line: the header of the current ticker text in bold, 16 pixels, then its body.

#include <memory>

#include <QWidget>

#include "foundation/subscription.h"

class QLabel;

namespace wd_desktop {

class LiveTickerBloc;
struct LiveTickerState;

class LiveTicker : public QWidget {
  Q_OBJECT

 public:
  explicit LiveTicker(std::shared_ptr<LiveTickerBloc> bloc, QWidget* parent = nullptr);

  QString header() const;
  QString body() const;

 private:
  void render(const LiveTickerState& state);

  std::shared_ptr<LiveTickerBloc> _bloc;
  QLabel* _header;
  QLabel* _body;
  foundation::Subscription _subscription;
};

}  // namespace wd_desktop
