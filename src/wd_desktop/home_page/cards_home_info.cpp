/*
 * Builds the home page's cards layer. CardsHomeInfo puts a left frame holding LeftCard and a right
 * frame holding the calendar card in one row, shared 3:2. On each resize it moves that row into
 * cardsArea() and masks the layer to it. LeftCard rebuilds its list card on every switchTo: it
 * makes fresh LeftCardButtons and a CardRefreshButton and hands them to
 * homePagePlugins().listCard. It falls back to a placeholder when no builder is set, the builder
 * throws, or it returns null. Height limits come from getCardContentMaxHeight and are pushed into
 * both cards at construction and on each resize.
 */
#include "wd_desktop/home_page/cards_home_info.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegion>
#include <QVBoxLayout>

#include "vidarivoz/theme/readable_text_color.h"
#include "vidarivoz/theme/theme_manager.h"
#include "vidarivoz/translations/translator.h"
#include "wd_desktop/home_page/card_refresh_button.h"
#include "wd_desktop/logging.h"
#include "wd_desktop/win32/exe_opener.h"

namespace wd_desktop {

namespace {

// A card of the page: the card colour with rounded corners.
QFrame* makeCard(const char* name, QWidget* parent) {
  auto* card = new QFrame(parent);
  card->setObjectName(QLatin1String(name));
  // The object-name selector limits the rounded background to this frame, so child frames inside
  // the card keep their own look.
  card->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border-radius: 4px; }")
                          .arg(QLatin1String(name), vidarivoz::ThemeManager::current().cardColor.name()));
  return card;
}

// Stands in for a card that is not plugged in: the controls the card would carry, and an empty area.
QWidget* placeholderCard(const char* name, QWidget* buttons, QWidget* refreshButton) {
  // Created without a parent; the layout it is later added to reparents it.
  auto* placeholder = new QWidget();
  placeholder->setObjectName(QLatin1String(name));
  auto* column = new QVBoxLayout(placeholder);
  column->setContentsMargins(8, 8, 8, 8);
  auto* row = new QHBoxLayout();
  // The calendar placeholder passes null buttons and gets only the refresh button, pushed right by
  // the stretch.
  if (buttons != nullptr) row->addWidget(buttons);
  row->addStretch(1);
  row->addWidget(refreshButton);
  column->addLayout(row);
  column->addStretch(1);
  return placeholder;
}

// Returns the builder's widget, or null after a warning when it throws a std::exception; callers
// treat null as "use the placeholder". Other exception types are not caught here.
template <class Build>
QWidget* buildGuarded(const Build& build, const char* what) {
  try {
    return build();
  } catch (const std::exception& error) {
    qCWarning(lcWdDesktop) << what << "not built:" << error.what();
    return nullptr;
  }
}

}  // namespace

// Example: a height of 600 gives (600 - 30) / 3 * 2 - 20 = 190 * 2 - 20 = 360.
double getCardContentMaxHeight(double screenHeight) { return (screenHeight - 30) / 3 * 2 - 20; }

double getCardContentMaxHeight() {
  try {
    return getCardContentMaxHeight(vidarivoz::ThemeManager::appHeight());
  } catch (const std::exception&) {
    return getCardContentMaxHeight(600);
  }
}

// --- LeftCardButton

LeftCardButton::LeftCardButton(LeftCardContent content, LeftCardContent selected,
                               std::function<void()> onPressed, const QString& text, QWidget* parent)
    : QPushButton(text, parent), _content(content) {
  const std::string name = toString(content);
  // Drops everything up to the first '.', so a string like "Type.address" gives
  // "leftCardButton_address"; with no '.', npos + 1 wraps to 0 and the whole string is kept.
  setObjectName(QString::fromStdString("leftCardButton_" + name.substr(name.find('.') + 1)));
  setCursor(Qt::PointingHandCursor);
  _fill = content == selected ? vidarivoz::ThemeManager::current().primaryColor
                              : QColor::fromRgba(unselectedFill);
  // The text colour is chosen against the fill, so selected and unselected buttons each stay
  // readable.
  const QColor textColor = vidarivoz::ReadableTextColor::getColor(_fill);
  setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 4px;"
                               " padding: 6px 12px; }")
                    .arg(_fill.name(), textColor.name()));
  // An empty onPressed is kept but skipped on click.
  connect(this, &QPushButton::clicked, this, [onPressed = std::move(onPressed)] {
    if (onPressed) onPressed();
  });
}

// --- LeftCardButtons

LeftCardButtons::LeftCardButtons(LeftCardContent selected, std::function<void(LeftCardContent)> onSwitch,
                                 QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("leftCardButtons"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  const std::pair<LeftCardContent, const char*> buttons[] = {{LeftCardContent::address, "Addresses"},
                                                             {LeftCardContent::project, "Projects"},
                                                             {LeftCardContent::document, "Documents"}};
  for (const auto& [content, key] : buttons) {
    row->addWidget(new LeftCardButton(
        content, selected,
        [onSwitch, content = content] {
          if (onSwitch) onSwitch(content);
        },
        vidarivoz::qTranslated(key), this));
  }
}

// --- LeftCard

LeftCard::LeftCard(double maxHeight, QWidget* parent) : QWidget(parent), _maxHeight(maxHeight) {
  setObjectName(QStringLiteral("leftCard"));
  // Qt limits are whole pixels; the height is floored, e.g. 360.7 becomes 360.
  setMaximumHeight(static_cast<int>(std::floor(maxHeight)));
  _column = new QVBoxLayout(this);
  _column->setContentsMargins(0, 0, 0, 0);
  _build();
}

void LeftCard::setMaxHeight(double maxHeight) {
  _maxHeight = maxHeight;
  const int limit = static_cast<int>(std::floor(maxHeight));
  setMaximumHeight(limit);
  // Only the current list card is limited here; cards built later get _maxHeight through
  // ListCardParts.
  if (_listCard != nullptr) _listCard->setMaximumHeight(limit);
}

void LeftCard::switchTo(LeftCardContent content) {
  // Focus is read before _build, because the rebuild removes the button that holds it.
  const QWidget* focus = QApplication::focusWidget();
  const bool buttonHadFocus = qobject_cast<const LeftCardButton*>(focus) != nullptr && isAncestorOf(focus);
  _content = content;
  _build();
  // Switched from the keyboard: the focus stays on the button of the content now shown.
  if (!buttonHadFocus) return;
  // The search runs on the new card, placeholder included, since both carry the new
  // LeftCardButtons.
  for (LeftCardButton* button : _listCard->findChildren<LeftCardButton*>()) {
    if (button->content() == content) button->setFocus(Qt::TabFocusReason);
  }
}

void LeftCard::openRecord(LeftCardContent content, const std::string& key) {
  // A content outside the three cases opens nothing.
  switch (content) {
    case LeftCardContent::address:
      ExeOpener::runKs(key);
      return;
    case LeftCardContent::project:
      ExeOpener::runPk(key);
      return;
    case LeftCardContent::document:
      ExeOpener::runOr(key);
      return;
  }
}

void LeftCard::_build() {
  if (_listCard != nullptr) {
    // The switch may come from a control inside the old card.
    _listCard->hide();
    // Destruction is deferred to the event loop, so a slot still running in the old card is not
    // deleted under itself; hide takes it off screen at once.
    _listCard->deleteLater();
    _listCard = nullptr;
  }
  // The new buttons mark _content as selected, and their callback routes back to switchTo.
  auto* buttons = new LeftCardButtons(_content, [this](LeftCardContent content) { switchTo(content); });
  auto* refresh = new CardRefreshButton();
  // Copied so the onOpen lambda keeps the content this card was built for, even after _content
  // changes.
  const LeftCardContent content = _content;
  QWidget* card = nullptr;
  if (const auto& build = homePagePlugins().listCard) {
    // The builder is captured by reference, which holds because buildGuarded calls it before
    // returning.
    card = buildGuarded(
        [&] {
          return build(content, ListCardParts{
                                    .buttons = buttons,
                                    .refreshButton = refresh,
                                    .onOpen = [content](const std::string& key) { openRecord(content, key); },
                                    .maxHeight = _maxHeight});
        },
        "list card");
  }
  // A missing builder, a throw and a null result all end here.
  if (card == nullptr) card = placeholderCard("leftCardPlaceholder", buttons, refresh);
  // Parts the card did not take end with the layer.
  for (QWidget* part : {static_cast<QWidget*>(buttons), static_cast<QWidget*>(refresh)}) {
    if (part->parent() != nullptr) continue;
    // Parts the builder did not place would otherwise have no owner; hidden so they are not drawn
    // at this card's corner.
    part->setParent(this);
    part->hide();
  }
  _listCard = card;
  _column->addWidget(card);
}

// --- CardsHomeInfo

CardsHomeInfo::CardsHomeInfo(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("cardsHomeInfo"));
  // The limit is fixed here from the app height and recomputed on every resize.
  const double maxHeight = _maxHeight = getCardContentMaxHeight();
  _area = new QWidget(this);
  _area->setObjectName(QStringLiteral("cardsArea"));
  auto* row = new QHBoxLayout(_area);
  // The side insets together with the spacing at addSpacing(inset) give an 8 px gutter on both
  // sides and between the cards.
  row->setContentsMargins(inset, 0, inset, 0);
  row->setSpacing(0);

  QFrame* left = makeCard("leftCardFrame", _area);
  auto* leftColumn = new QVBoxLayout(left);
  leftColumn->setContentsMargins(0, 0, 0, 0);
  _leftCard = new LeftCard(maxHeight, left);
  leftColumn->addWidget(_leftCard);
  leftColumn->addStretch(0);

  QFrame* right = makeCard("calendarCardFrame", _area);
  auto* rightColumn = new QVBoxLayout(right);
  rightColumn->setContentsMargins(0, 0, 0, 0);
  auto* refresh = new CardRefreshButton();
  _calendarCard = nullptr;
  if (const auto& build = homePagePlugins().calendarCard) {
    _calendarCard = buildGuarded([&] { return build(refresh, maxHeight); }, "calendar card");
  }
  if (_calendarCard == nullptr) _calendarCard = placeholderCard("calendarCardPlaceholder", nullptr, refresh);
  // The calendar builder may not take the refresh button; it is then owned by the right frame and
  // hidden, as in LeftCard::_build.
  if (refresh->parent() == nullptr) {
    refresh->setParent(right);
    refresh->hide();
  }
  _calendarCard->setMaximumHeight(static_cast<int>(std::floor(maxHeight)));
  rightColumn->addWidget(_calendarCard);

  // The shares decide the widths, not the cards' contents.
  for (QFrame* card : {left, right}) {
    // The Ignored horizontal policy lets the stretch factors 3 and 2 split the width alone: with
    // 500 px left after margins and spacing, the left card gets 300 and the calendar 200.
    card->setSizePolicy(QSizePolicy::Ignored, card->sizePolicy().verticalPolicy());
  }
  row->addWidget(left, 3);
  row->addSpacing(inset);
  row->addWidget(right, 2);
}

QRect CardsHomeInfo::cardsArea() const {
  // Example: a 900×600 layer gives left 300 and bottom 400, so the room is (300, 30, 600, 370).
  // max keeps the height at 0 when the layer is under 45 px high.
  const int left = width() / 3;
  const int bottom = height() * 2 / 3;
  return QRect(left, bandHeight, width() - left, std::max(0, bottom - bandHeight));
}

void CardsHomeInfo::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The window's height has changed with the page's: the cards' limit follows it.
  _maxHeight = getCardContentMaxHeight();
  const int limit = static_cast<int>(std::floor(_maxHeight));
  _leftCard->setMaxHeight(_maxHeight);
  _calendarCard->setMaximumHeight(limit);
  QRect area = cardsArea();
  // The cards are as high as the room allows, at most their contents' height.
  area.setHeight(std::min(area.height(), static_cast<int>(std::floor(_maxHeight))));
  _area->setGeometry(area);
  // Outside the cards the layer lets the page beneath take the mouse.
  setMask(QRegion(area));
}

}  // namespace wd_desktop
