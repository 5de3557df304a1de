#pragma once
// The cards area of the home page: a transparent layer over the page whose right two thirds, in the top
// two thirds, hold the recent-records card (LeftCard) and the calendar card side by side. The cards
// themselves come from homePagePlugins(); until they are plugged in, placeholders stand in their place.

#include <functional>

#include <QPushButton>
#include <QWidget>

#include "wd_desktop/home_page/home_page_plugins.h"

class QFrame;
class QVBoxLayout;

namespace wd_desktop {

// The height the cards' contents may take: (screen height - 30) / 3 * 2 - 20.
double getCardContentMaxHeight(double screenHeight);
// The same for the application's current height (600 while no window is mounted).
double getCardContentMaxHeight();

class LeftCardButton : public QPushButton {
  Q_OBJECT

 public:
  static constexpr QRgb unselectedFill = 0xFFEDF0F8;

  LeftCardButton(LeftCardContent content, LeftCardContent selected, std::function<void()> onPressed,
                 const QString& text, QWidget* parent = nullptr);

  LeftCardContent content() const { return _content; }
  // The primary colour when selected, else unselectedFill.
  QColor fill() const { return _fill; }

 private:
  LeftCardContent _content;
  QColor _fill;
};

// "Addresses", "Projects", "Documents": each switches the card to its list.
class LeftCardButtons : public QWidget {
  Q_OBJECT

 public:
  LeftCardButtons(LeftCardContent selected, std::function<void(LeftCardContent)> onSwitch,
                  QWidget* parent = nullptr);
};

// The recent-records card: the list card of the current content, addresses at first.
class LeftCard : public QWidget {
  Q_OBJECT

 public:
  explicit LeftCard(double maxHeight, QWidget* parent = nullptr);

  LeftCardContent content() const { return _content; }
  double maxHeight() const { return _maxHeight; }
  // The limit of this card and of the list card it shows (also of the ones it builds later).
  void setMaxHeight(double maxHeight);
  // The list card shown now.
  QWidget* listCard() const { return _listCard; }
  // Makes the content current and builds its list card anew.
  void switchTo(LeftCardContent content);

  // Opens a row of the content's list in the host: addresses in runKs, projects in runPk, documents
  // in runOr, each with the row's key.
  static void openRecord(LeftCardContent content, const std::string& key);

 private:
  void _build();

  double _maxHeight;
  LeftCardContent _content = LeftCardContent::address;
  QVBoxLayout* _column;
  QWidget* _listCard = nullptr;
};

class CardsHomeInfo : public QWidget {
  Q_OBJECT

 public:
  static constexpr int bandHeight = 30;
  static constexpr int inset = 8;

  explicit CardsHomeInfo(QWidget* parent = nullptr);

  LeftCard* leftCard() const { return _leftCard; }
  QWidget* calendarCard() const { return _calendarCard; }
  // The room of the two cards, in the layer's coordinates: right two thirds, top two thirds, below the
  // band. The cards take its top, at most getCardContentMaxHeight() high.
  QRect cardsArea() const;
  // The cards' content height now: getCardContentMaxHeight() at the last resize.
  double maxHeight() const { return _maxHeight; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  double _maxHeight;
  QWidget* _area;
  LeftCard* _leftCard;
  QWidget* _calendarCard;
};

}  // namespace wd_desktop
