/*
 * Shows the time, weekday and date of the given clock in the translator's locale, rendering once
 * when built and then every second from a coroutine that runs while the clock's delay keeps
 * answering true.
 */
#include "wd_desktop/home_page/time_and_date.h"

#include <chrono>
#include <exception>

#include <QLabel>
#include <QVBoxLayout>

#include "foundation/clock.h"
#include "vidarivoz/search/date_formatter.h"
#include "vidarivoz/theme/readable_text_color.h"
#include "vidarivoz/theme/theme_manager.h"
#include "vidarivoz/translations/translator.h"
#include "wd_desktop/logging.h"

namespace wd_desktop {

namespace {

constexpr std::chrono::milliseconds tickInterval{1000};

}  // namespace

TimeAndDate::TimeAndDate(QWidget* parent, std::shared_ptr<foundation::Clock> clock)
    : QWidget(parent), _clock(clock ? std::move(clock) : foundation::systemClock()) {
  setObjectName(QStringLiteral("timeAndDate"));
  const vidarivoz::WdTheme theme = vidarivoz::ThemeManager::current();
  QPalette colours = palette();
  // The labels take this text colour, chosen to be readable on the theme's primary colour.
  colours.setColor(QPalette::WindowText, vidarivoz::ReadableTextColor::getColor(theme.primaryColor));
  setPalette(colours);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto makeLabel = [this](const char* name, const QFont& font) {
    auto* label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    return label;
  };
  _time = makeLabel("timeAndDateTime", theme.textTheme.headlineLarge);
  _weekday = makeLabel("timeAndDateWeekday", theme.textTheme.labelMedium);
  _date = makeLabel("timeAndDateDate", theme.textTheme.labelMedium);
  // Equal stretches above and below centre the three labels in the height, with 32 pixels kept
  // under the date.
  column->addStretch(1);
  column->addWidget(_time);
  column->addWidget(_weekday);
  column->addWidget(_date);
  column->addSpacing(32);
  column->addStretch(1);
  // Rendering first fills the labels before the first tick, a second later.
  _render();
  // The task is not awaited: it runs to its first wait and then carries on by itself.
  _tick();
}

QString TimeAndDate::time() const { return _time->text(); }
QString TimeAndDate::weekday() const { return _weekday->text(); }
QString TimeAndDate::date() const { return _date->text(); }

void TimeAndDate::_render() {
  // The locale is read again on each render, and the clock's time is turned into local time first.
  const foundation::DateTime now = _clock->now().toLocal();
  const std::string locale = vidarivoz::Translator::instance().localeName();
  const auto text = [&](const char* format) {
    return QString::fromStdString(vidarivoz::DateFormatter::getDateForDisplay(now, {.format = format, .locale = locale}));
  };
  _time->setText(text("HH:mm"));
  _weekday->setText(text("EEEE"));
  _date->setText(text("d MMMM y"));
}

QCoro::Task<> TimeAndDate::_tick() {
  // The view may go while a tick waits: the wait then ends, and the clock outlives it.
  const std::shared_ptr<foundation::Clock> clock = _clock;
  try {
    while (co_await clock->delay(tickInterval, this)) _render();
  } catch (const std::exception& error) {
    // An error from the clock stops the ticks for good; the labels keep their last text.
    qCWarning(lcWdDesktop) << "clock stopped:" << error.what();
  }
}

}  // namespace wd_desktop
