#pragma once
// The clock of the home page: time "HH:mm", weekday and date in German, renewed every second from the
// clock it is given.

#include <memory>

#include <QCoroTask>
#include <QWidget>

class QLabel;

namespace foundation {
class Clock;
}

namespace wd_desktop {

class TimeAndDate : public QWidget {
  Q_OBJECT

 public:
  // The system clock when none is given. The ticks start now and end with the view.
  explicit TimeAndDate(QWidget* parent = nullptr, std::shared_ptr<foundation::Clock> clock = nullptr);

  QString time() const;
  QString weekday() const;
  QString date() const;

 private:
  void _render();
  QCoro::Task<> _tick();

  std::shared_ptr<foundation::Clock> _clock;
  QLabel* _time;
  QLabel* _weekday;
  QLabel* _date;
};

}  // namespace wd_desktop
