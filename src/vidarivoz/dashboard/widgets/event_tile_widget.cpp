/*
 * Lays out one calendar event as a bordered tile in the card colour. A ribbon in the event's
 * colour comes first, then either the subject alone for a whole-day event, or a column of start
 * and end times beside a column of subject and location. All labels share the theme's medium body
 * font and a text colour that is readable on the card colour. The theme is read once, at
 * construction.
 */
#include "vidarivoz/dashboard/widgets/event_tile_widget.h"

#include <utility>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "vidarivoz/dashboard/widgets/line_limited_label.h"
#include "vidarivoz/ribbon.h"
#include "vidarivoz/search/date_formatter.h"
#include "vidarivoz/theme/readable_text_color.h"
#include "vidarivoz/theme/theme_manager.h"

namespace vidarivoz {

namespace {

// A template so it serves both QLabel and LineLimitedLabel and returns the same type, which lets
// it be used inline in addWidget.
template <class Label>
Label* styled(Label* label, const char* name, const QFont& font) {
  label->setObjectName(QLatin1String(name));
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, EventTile::textColor());
  label->setPalette(palette);
  return label;
}

QString timeText(const foundation::DateTime& time) {
  // Gives only the 24-hour time, for example 09:05; the date is left out.
  return QString::fromStdString(DateFormatter::getDateForDisplay(time, {.format = "HH:mm"}));
}

}  // namespace

QFont EventTile::textStyle() { return ThemeManager::current().textTheme.bodyMedium; }

QColor EventTile::textColor() { return ReadableTextColor::getColor(ThemeManager::current().cardColor); }

EventTile::EventTile(WdEventObject event, bool isWholeDay, QWidget* parent)
    : QFrame(parent), _event(std::move(event)), _isWholeDay(isWholeDay) {
  setObjectName(QStringLiteral("eventTile"));
  const WdTheme theme = ThemeManager::current();
  setStyleSheet(
      QStringLiteral("QFrame#eventTile { background: %1; border: 1px solid %2; border-radius: 4px; }")
          .arg(theme.cardColor.name(QColor::HexArgb), theme.dividerColor.name(QColor::HexArgb)));
  const QFont font = textStyle();
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(1, 1, 4, 1);
  row->setSpacing(8);
  auto* ribbon = new Ribbon(font, _isWholeDay, QColor::fromRgba(_event.color));
  ribbon->setObjectName(QStringLiteral("eventRibbon"));
  row->addWidget(ribbon, 0, Qt::AlignTop);
  const QString subject = QString::fromStdString(_event.subject);
  // A whole-day event shows only its subject, on up to two lines and centred vertically, and
  // returns before the time and location columns are built.
  if (_isWholeDay) {
    row->addWidget(styled(new LineLimitedLabel(subject, 2), "eventSubject", font), 1, Qt::AlignVCenter);
    return;
  }
  auto* times = new QVBoxLayout();
  times->setSpacing(0);
  QFont bold = font;
  // The start time is bold and the end time regular.
  bold.setWeight(QFont::Bold);
  times->addWidget(styled(new QLabel(timeText(_event.start)), "eventStart", bold));
  times->addWidget(styled(new QLabel(timeText(_event.end)), "eventEnd", font));
  row->addLayout(times);
  auto* texts = new QVBoxLayout();
  texts->setSpacing(0);
  texts->addWidget(styled(new LineLimitedLabel(subject, 2), "eventSubject", font));
  texts->addWidget(
      styled(new LineLimitedLabel(QString::fromStdString(_event.location), 2), "eventLocation", font));
  // Stretch 1 gives the text column all the spare width, while the times column keeps its natural
  // width.
  row->addLayout(texts, 1);
}

}  // namespace vidarivoz
