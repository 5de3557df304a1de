/*
 * Gives a push button a cooldown: a click runs the action once, then disables the button and shows
 * a centred spinner until the clock's delay ends. _setPause keeps the enabled state, spinner and
 * focus in step.
 */
#include "wd_desktop/widgets/anti_spam_button.h"

#include <exception>
#include <utility>

#include <QApplication>

#include "foundation/clock.h"
#include "vidarivoz/circular_progress_indicator.h"
#include "wd_desktop/logging.h"

namespace wd_desktop {

AntiSpamButton::AntiSpamButton(std::function<void()> onPressed, const QString& child, QWidget* parent,
                               std::shared_ptr<foundation::Clock> clock)
    : QPushButton(child, parent),
      _onPressedAction(std::move(onPressed)),
      _clock(clock ? std::move(clock) : foundation::systemClock()),
      _spinner(new vidarivoz::CircularProgressIndicator(4, {}, this)) {
  _spinner->setObjectName(QStringLiteral("antiSpamProgress"));
  _spinner->setAttribute(Qt::WA_TransparentForMouseEvents);
  _spinner->resize(20, 20);
  _spinner->hide();
  connect(this, &QPushButton::clicked, this, &AntiSpamButton::_onPressed);
}

void AntiSpamButton::_onPressed() {
  // The pause starts before the action, so a click the action itself causes is ignored; it starts
  // even with no action or a failing one.
  if (_inPause) return;
  _setPause(true);
  _leavePauseLater();
  if (!_onPressedAction) return;
  try {
    _onPressedAction();
  } catch (const std::exception& error) {
    qCWarning(lcWdDesktop) << "button action failed:" << error.what();
  }
}

QCoro::Task<> AntiSpamButton::_leavePauseLater() {
  // The coroutine keeps its own reference to the clock while suspended; only a true result from
  // the delay ends the pause.
  const std::shared_ptr<foundation::Clock> clock = _clock;
  if (co_await clock->delay(pause, this)) _setPause(false);
}

void AntiSpamButton::_setPause(bool inPause) {
  _inPause = inPause;
  // A disabled button cannot hold the focus, and Qt would hand it on to the next control (where Enter
  // would press that one): its window holds the focus through the pause and gives it back.
  QWidget* holder = window();
  if (inPause && hasFocus()) {
    _focusHeld = true;
    holder->setFocus(Qt::OtherFocusReason);
  }
  setEnabled(!inPause);
  // The flag is cleared either way, and focus comes back only if the window still holds it, so a
  // focus moved elsewhere stays there.
  if (!inPause && std::exchange(_focusHeld, false) && QApplication::focusWidget() == holder) {
    setFocus(Qt::OtherFocusReason);
  }
  _spinner->setVisible(inPause);
  if (inPause) _spinner->raise();
}

void AntiSpamButton::resizeEvent(QResizeEvent* event) {
  QPushButton::resizeEvent(event);
  // For a 100×40 button and a 20×20 spinner this puts the spinner at (40, 10).
  _spinner->move((width() - _spinner->width()) / 2, (height() - _spinner->height()) / 2);
}

}  // namespace wd_desktop
