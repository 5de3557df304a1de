/*
 * Builds the work-date tile: a read-only line edit showing the chosen date, a calendar icon, and a
 * hint that is visible only while the chosen date differs from today. A click on the inner field
 * reaches TapFilter, which calls onDateFilter. That asks the injected picker (the modal
 * DatePickerDialog::pick by default) for a day between firstDate and lastDate, stores it as a
 * local DateTime and re-renders. _render sizes the text to its content and toggles the hint, so it
 * must run after every change of the text or of _isDateChanged.
 */
#include "wd_desktop/login_page/widgets/date_tile.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "vidarivoz/search/date_formatter.h"
#include "vidarivoz/theme/theme_manager.h"
#include "vidarivoz/translations/translator.h"
#include "vidarivoz/wd_icons.h"
#include "wd_desktop/mouse_hover.h"

namespace wd_desktop {

namespace {

constexpr int kHintMaxWidth = 250;
constexpr int kIconGap = 16;

// Runs the action on a left click anywhere on the watched view.
class TapFilter : public QObject {
 public:
  TapFilter(std::function<void()> action, QObject* parent) : QObject(parent), _action(std::move(action)) {}

 protected:
  // Only a left-button release runs the action, and the event is then consumed. Presses and other
  // buttons pass on, so the action runs once per click.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      _action();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> _action;
};

std::string displayForm(const foundation::DateTime& date) {
  return vidarivoz::DateFormatter::getDateForDisplay(date);
}

}  // namespace

// _chosenDate is initialised from _clock, which is declared before it in the class, so that member
// order matters. An empty picker is replaced by the modal dialog.
DateTile::DateTile(double fontSize, QWidget* parent, DatePicker picker,
                   std::shared_ptr<foundation::Clock> clock)
    : QWidget(parent),
      _fontSize(fontSize),
      _picker(picker ? std::move(picker) : DatePicker(&DatePickerDialog::pick)),
      _clock(std::move(clock)),
      _chosenDate(_clock->now().toLocal()) {
  setObjectName("dateTile");
  const vidarivoz::WdTheme theme = vidarivoz::ThemeManager::current();

  auto* field = new QWidget;
  auto* row = new QHBoxLayout(field);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(kIconGap);

  _text = new QLineEdit(QString::fromStdString(displayForm(_chosenDate)), field);
  _text->setObjectName("dateTileText");
  _text->setReadOnly(true);
  _text->setFrame(false);
  _text->setTextMargins(0, 0, 0, 0);
  QPalette textPalette = _text->palette();
  textPalette.setColor(QPalette::Base, Qt::transparent);
  _text->setPalette(textPalette);
  QFont font = _text->font();
  font.setPixelSize(static_cast<int>(_fontSize));
  _text->setFont(font);
  // Mouse events pass through the text and the icon to field, where TapFilter sees them.
  _text->setAttribute(Qt::WA_TransparentForMouseEvents);
  row->addWidget(_text);

  auto* icon =
      new vidarivoz::SvgPictureView(vidarivoz::wdIcons().calendar(), vidarivoz::BoxFit::contain, field);
  icon->setObjectName("dateTileIcon");
  icon->setFixedSize(static_cast<int>(_fontSize) + 4, static_cast<int>(_fontSize) + 4);
  icon->setAttribute(Qt::WA_TransparentForMouseEvents);
  row->addWidget(icon);
  row->addStretch(1);

  // MouseHover adopts field as its child, lays it out edge to edge and gives it the hand cursor.
  auto* hover = new MouseHover(field);
  hover->setObjectName("dateTileTapArea");
  field->installEventFilter(new TapFilter([this] { onDateFilter(); }, field));

  _hint = new QLabel(vidarivoz::qTranslated("pelmor_start_date_changed"));
  _hint->setObjectName("dateTileHint");
  _hint->setWordWrap(true);
  _hint->setMaximumWidth(kHintMaxWidth);
  _hint->setFont(theme.textTheme.bodySmall);
  QPalette palette = _hint->palette();
  palette.setColor(QPalette::WindowText, theme.indicatorColor);
  _hint->setPalette(palette);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(hover);
  column->addWidget(_hint);
  // Sizes the text and hides the hint, since _isDateChanged starts false.
  _render();
}

QDate DateTile::firstDate() { return QDate(1980, 1, 1); }

// For a current local year of 2024 this gives 1 January 2034.
QDate DateTile::lastDate(const foundation::DateTime& now) {
  return QDate(static_cast<int>(now.toLocal().year()) + 10, 1, 1);
}

void DateTile::onDateFilter() {
  const QDate initial(static_cast<int>(_chosenDate.year()), _chosenDate.month(), _chosenDate.day());
  const std::optional<QDate> picked = _picker(this, initial, firstDate(), lastDate(_clock->now()));
  // A cancelled picker or an invalid date leaves the chosen date, the text and the hint unchanged.
  if (!picked || !picked->isValid()) return;
  _chosenDate = foundation::DateTime::local(picked->year(), picked->month(), picked->day());
  const std::string shown = displayForm(_chosenDate);
  _text->setText(QString::fromStdString(shown));
  // The comparison uses the display form, so the time of day does not matter: picking today again
  // hides the hint.
  _isDateChanged = shown != displayForm(_clock->now().toLocal());
  _render();
}

void DateTile::_render() {
  // As wide as its text.
  const QFontMetrics metrics(_text->font());
  // Measured with the line edit's own font, whose pixel size comes from _fontSize, so the width
  // follows the font.
  _text->setFixedWidth(metrics.horizontalAdvance(_text->text()) + 8);
  _hint->setVisible(_isDateChanged);
}

std::optional<QDate> DatePickerDialog::pick(QWidget* parent, QDate initial, QDate first, QDate last) {
  QDialog dialog(parent);
  dialog.setObjectName("datePickerDialog");
  dialog.setWindowTitle(vidarivoz::qTranslated("Work_date"));
  auto* calendar = new QCalendarWidget(&dialog);
  calendar->setObjectName("datePickerCalendar");
  // The calendar's month and day names follow the translator's locale, not the system's.
  calendar->setLocale(QLocale(QString::fromStdString(vidarivoz::Translator::instance().localeName())));
  calendar->setDateRange(first, last);
  calendar->setSelectedDate(initial);
  // The calendar's own editors would offer the toolkit's untranslated context menu.
  for (QWidget* part : calendar->findChildren<QWidget*>()) part->setContextMenuPolicy(Qt::NoContextMenu);
  auto* buttons = new QDialogButtonBox(&dialog);
  buttons->addButton(vidarivoz::qTranslated("OK"), QDialogButtonBox::AcceptRole)
      ->setObjectName("datePickerOkButton");
  buttons->addButton(vidarivoz::qTranslated("Cancel"), QDialogButtonBox::RejectRole)
      ->setObjectName("datePickerCancelButton");
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // activated (a double click, or Enter on a day) accepts the dialog just as OK does.
  QObject::connect(calendar, &QCalendarWidget::activated, &dialog, &QDialog::accept);
  auto* column = new QVBoxLayout(&dialog);
  column->addWidget(calendar);
  column->addWidget(buttons);
  // exec blocks until the dialog closes. Any result other than Accepted, including closing the
  // window, yields no date.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return calendar->selectedDate();
}

}  // namespace wd_desktop
