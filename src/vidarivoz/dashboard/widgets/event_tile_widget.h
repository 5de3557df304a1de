#pragma once
// One calendar event on the calendar card: the event's coloured ribbon beside its times, subject and
// location (a whole-day event shows its subject only).

#include <QFont>
#include <QFrame>

#include "vidarivoz/dashboard/widgets/wd_event_object.h"

namespace vidarivoz {

class EventTile : public QFrame {
  Q_OBJECT

 public:
  EventTile(WdEventObject event, bool isWholeDay, QWidget* parent = nullptr);

  const WdEventObject& event() const { return _event; }
  bool isWholeDay() const { return _isWholeDay; }

  // The theme's medium body style.
  static QFont textStyle();
  // The readable colour on the card colour.
  static QColor textColor();

 private:
  WdEventObject _event;
  bool _isWholeDay;
};

}  // namespace vidarivoz
