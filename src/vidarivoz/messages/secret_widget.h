#pragma once
// The hidden diagnostics: five taps on the child within five seconds of the first open a sheet from the
// bottom of the window with the secret text.

#include <chrono>
#include <memory>

#include <QCoroTask>
#include <QString>
#include <QWidget>

#include "foundation/clock.h"

class QDialog;

namespace vidarivoz {

class SecretWidget : public QWidget {
  Q_OBJECT

 public:
  static constexpr int tapsToOpen = 5;
  static constexpr std::chrono::seconds tapWindow{5};

  // Takes the child; the secret is the diagnostic text the sheet shows.
  SecretWidget(QWidget* child, QString secret,
               std::shared_ptr<foundation::Clock> clock = foundation::systemClock(),
               QWidget* parent = nullptr);

  QWidget* child() const { return _child; }
  const QString& secret() const { return _secret; }
  int tapCounter() const { return _tapCounter; }

  // One tap: opens the sheet when this is at least the fifth counted tap, counts it and schedules the
  // counter's reset five seconds later.
  void onLogoTap();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void increaseTapCounter() { ++_tapCounter; }
  void resetTapCounter() { _tapCounter = 0; }
  void onSecretWidget();
  QCoro::Task<> resetLater();

  QWidget* _child;
  QString _secret;
  std::shared_ptr<foundation::Clock> _clock;
  int _tapCounter = 0;
};

}  // namespace vidarivoz
