#pragma once
// The work-date field of the contract card: the chosen date with a calendar icon; a click opens the date
// picker. A hint appears while the chosen date is not today. The date goes nowhere else.

#include <functional>
#include <memory>
#include <optional>

#include <QDate>
#include <QWidget>

#include "foundation/clock.h"
#include "foundation/date_time.h"

class QLabel;
class QLineEdit;

namespace wd_desktop {

// Asks the user for a day between first and last; none when the picker is cancelled.
using DatePicker = std::function<std::optional<QDate>(QWidget* parent, QDate initial, QDate first, QDate last)>;

class DateTile : public QWidget {
  Q_OBJECT

 public:
  // picker: by default the modal DatePickerDialog; clock: where today comes from.
  explicit DateTile(double fontSize, QWidget* parent = nullptr, DatePicker picker = {},
                    std::shared_ptr<foundation::Clock> clock = foundation::systemClock());

  double fontSize() const { return _fontSize; }
  const foundation::DateTime& chosenDate() const { return _chosenDate; }
  bool isDateChanged() const { return _isDateChanged; }
  QLineEdit* textEditingController() const { return _text; }

  // Opens the picker from 1 January 1980 to 1 January ten years after the current year; a picked day
  // becomes the chosen date.
  void onDateFilter();

  static QDate firstDate();
  static QDate lastDate(const foundation::DateTime& now);

 private:
  void _render();

  double _fontSize;
  DatePicker _picker;
  std::shared_ptr<foundation::Clock> _clock;
  foundation::DateTime _chosenDate;
  bool _isDateChanged = false;
  QLineEdit* _text;
  QLabel* _hint;
};

// The modal calendar the tile opens.
class DatePickerDialog {
 public:
  DatePickerDialog() = delete;
  static std::optional<QDate> pick(QWidget* parent, QDate initial, QDate first, QDate last);
};

}  // namespace wd_desktop
