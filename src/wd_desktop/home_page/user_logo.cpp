/*
 * Shows the chosen company's logo in the left half of a row, or a card with a plus icon in its
 * place while no logo is known. UserLogo builds the row, renders its still-null logo at once, then
 * starts a coroutine that fetches the picture for the firm read at construction. Each fetch takes
 * a new generation number, and only the newest answer is stored and rendered. UserLogoArea stacks
 * the card and a LogoPicture, and display() picks between them by whether the image is null; a tap
 * opens the company-data card through ExeOpener.
 */
#include "wd_desktop/home_page/user_logo.h"

#include <exception>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "vidarivoz/theme/theme_manager.h"
#include "wd_desktop/home_page/home_page_state.h"
#include "wd_desktop/home_page/user_avatar.h"
#include "wd_desktop/logging.h"
#include "wd_desktop/widgets/tappable_widget.h"
#include "wd_desktop/win32/exe_opener.h"

namespace wd_desktop {

namespace {

// A rounded square with a plus inside, in the colour.
class AddBoxIcon : public QWidget {
 public:
  explicit AddBoxIcon(QWidget* parent) : QWidget(parent) { setFixedSize(24, 24); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = QColor::fromRgba(UserLogo::addBoxColor);
    // Inset by 3 px on each side, so in the fixed 24×24 widget the box is 18×18, spanning (3,3) to
    // (21,21).
    const QRectF box = QRectF(rect()).adjusted(3, 3, -3, -3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(box, 2, 2);
    painter.setPen(QPen(Qt::white, 2));
    const QPointF c = box.center();
    // Each arm of the plus is 10 px long and centred on the box: the 18×18 box at (3,3) has its
    // centre at (12,12), so the lines run from 7 to 17.
    painter.drawLine(QPointF(c.x() - 5, c.y()), QPointF(c.x() + 5, c.y()));
    painter.drawLine(QPointF(c.x(), c.y() - 5), QPointF(c.x(), c.y() + 5));
  }
};

// The logo scaled to fit.
class LogoPicture : public QWidget {
 public:
  explicit LogoPicture(QWidget* parent) : QWidget(parent) {
    // Ignored in both directions, so the layout gives the widget whatever space it has, whatever
    // the image's size; the image is then scaled into that space.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  }
  void setImage(QImage image) {
    _image = std::move(image);
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (_image.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Fits the image inside the widget, keeping its aspect ratio, and centres it: a 200×100 logo
    // in a 100×100 widget becomes 100×50, drawn at y 25.
    const QSize fitted = _image.size().scaled(size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted),
                      _image);
  }

 private:
  QImage _image;
};

}  // namespace

// The tappable left half: the logo or the "Firmenlogo" card.
class UserLogoArea : public TappableWidget {
 public:
  explicit UserLogoArea(QWidget* parent) : TappableWidget(parent) {
    setObjectName(QStringLiteral("userLogoArea"));
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    _stack = new QStackedLayout(this);
    _picture = new LogoPicture(this);
    _picture->setObjectName(QStringLiteral("userLogoPicture"));

    _placeholder = new QFrame(this);
    _placeholder->setObjectName(QStringLiteral("userLogoPlaceholder"));
    // The theme is read once, so the card keeps these colours and this font as they were at
    // construction.
    const vidarivoz::WdTheme theme = vidarivoz::ThemeManager::current();
    _placeholder->setStyleSheet(
        QStringLiteral("QFrame#userLogoPlaceholder { background: %1; border-radius: 4px; }")
            .arg(theme.cardColor.name()));
    auto* column = new QVBoxLayout(_placeholder);
    column->addStretch(1);
    auto* text = new QLabel(QStringLiteral("Firmenlogo"), _placeholder);
    text->setFont(theme.textTheme.bodySmall);
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(text);
    column->addWidget(new AddBoxIcon(_placeholder), 0, Qt::AlignHCenter);
    column->addStretch(1);

    // The placeholder is added first, so it stays current until display() gets a non-null logo.
    _stack->addWidget(_placeholder);
    _stack->addWidget(_picture);
  }

  void display(const QImage& logo) {
    _picture->setImage(logo);
    // The picture also receives a null image, so an outdated logo is dropped. The cast gives both
    // branches of the conditional the same type.
    _stack->setCurrentWidget(logo.isNull() ? static_cast<QWidget*>(_placeholder) : _picture);
  }
  bool showsPlaceholder() const { return _stack->currentWidget() == _placeholder; }

 protected:
  void tapped() override { ExeOpener::runSv(SvCardId::eFirmendaten); }

 private:
  QStackedLayout* _stack;
  LogoPicture* _picture;
  QFrame* _placeholder;
};

// The firm is read once, here; every later load of this widget asks for this same firm.
UserLogo::UserLogo(QWidget* parent, PictureRequest request) : QWidget(parent), _firm(chosenFirm()) {
  setObjectName(QStringLiteral("userLogo"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  _area = new UserLogoArea(this);
  // Equal stretch factors split the width: the area gets one half and the empty stretch the other.
  row->addWidget(_area, 1);
  row->addStretch(1);
  // Rendered before the load starts, so the card is shown while the request is still open.
  _render();
  // An empty request falls back to requestCompanyLogo.
  _load(request ? std::move(request) : PictureRequest(&requestCompanyLogo));
}

QWidget* UserLogo::area() const { return _area; }

void UserLogo::_render() { _area->display(_logo); }

QCoro::Task<> UserLogo::_load(PictureRequest request) {
  // A load started later raises the counter and makes this one's result stale.
  const int generation = ++_generation;
  // The QPointer becomes null if the widget is destroyed during the await, and then this must not
  // be touched.
  const QPointer<UserLogo> self(this);
  QImage logo = co_await loadPicture(std::move(request), _firm);
  // Only the answer of the last request counts.
  if (!self || generation != self->_generation) co_return;
  // A null result also replaces the logo, which sends the area back to the card.
  self->_logo = std::move(logo);
  self->_render();
}

}  // namespace wd_desktop
