/*
 * Shows the ticker state as two wrapped labels and keeps them current: it renders the bloc's state
 * once when built, then again for each state the bloc emits.
 */
#include "wd_desktop/home_page/live_ticker.h"

#include <QLabel>
#include <QVBoxLayout>

#include "vidarivoz/theme/theme_manager.h"
#include "wd_desktop/home_page/live_ticker_bloc.h"

namespace wd_desktop {

LiveTicker::LiveTicker(std::shared_ptr<LiveTickerBloc> bloc, QWidget* parent)
    : QWidget(parent), _bloc(std::move(bloc)) {
  setObjectName(QStringLiteral("liveTicker"));
  const vidarivoz::TextTheme text = vidarivoz::ThemeManager::current().textTheme;
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  _header = new QLabel(this);
  _header->setObjectName(QStringLiteral("liveTickerHeader"));
  QFont headerFont = text.bodyLarge;
  headerFont.setBold(true);
  _header->setFont(headerFont);
  _header->setWordWrap(true);
  _body = new QLabel(this);
  _body->setObjectName(QStringLiteral("liveTickerBody"));
  _body->setFont(text.bodyMedium);
  _body->setWordWrap(true);
  _body->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  column->addWidget(_header);
  column->addSpacing(16);
  // The stretch gives the body all the height left over, and its top alignment keeps the text
  // right under the header.
  column->addWidget(_body, 1);
  // Rendering before listening fills the labels at once instead of leaving them empty until the
  // next event.
  render(_bloc->state());
  _subscription = _bloc->listen([this](const LiveTickerState& state) { render(state); });
}

QString LiveTicker::header() const { return _header->text(); }
QString LiveTicker::body() const { return _body->text(); }

void LiveTicker::render(const LiveTickerState& state) {
  // The tile's texts win over the greeting, the same choice LiveTickerBloc::getLiveTicker makes.
  const LiveTickerText& text = state.tile ? *state.tile : state.base;
  _header->setText(QString::fromStdString(text.header));
  _body->setText(QString::fromStdString(text.body));
}

}  // namespace wd_desktop
