#pragma once
// A raised button that takes one press and then pauses for three seconds: disabled, with a small
// spinner over its label. Presses during the pause have no effect; a focus it had comes back after it.

#include <chrono>
#include <functional>
#include <memory>

#include <QCoroTask>
#include <QPushButton>

namespace foundation {
class Clock;
}

namespace vidarivoz {
class CircularProgressIndicator;
}

namespace wd_desktop {

class AntiSpamButton : public QPushButton {
  Q_OBJECT

 public:
  static constexpr std::chrono::milliseconds pause{3000};

  // The clock defaults to the system clock.
  AntiSpamButton(std::function<void()> onPressed, const QString& child, QWidget* parent = nullptr,
                 std::shared_ptr<foundation::Clock> clock = nullptr);

  bool isInPause() const { return _inPause; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void _onPressed();
  QCoro::Task<> _leavePauseLater();
  void _setPause(bool inPause);

  std::function<void()> _onPressedAction;
  std::shared_ptr<foundation::Clock> _clock;
  vidarivoz::CircularProgressIndicator* _spinner;
  bool _inPause = false;
  // The window holds the focus for the button during the pause.
  bool _focusHeld = false;
};

}  // namespace wd_desktop
