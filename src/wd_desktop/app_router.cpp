#include "wd_desktop/app_router.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QVariantAnimation>

#include "vidarivoz/global_navigator.h"

namespace wd_desktop {

namespace {

QPointer<AppRouter>& currentRouter() {
  static QPointer<AppRouter> router;
  return router;
}

// The new page fades in under a veil of the window's background that clears: the picture is that of the page
// drawn with rising opacity over that background, but the page is drawn straight to the window, not first into
// a picture of its own on every frame (the first frame comes sooner).
class FadeVeil : public QWidget {
 public:
  explicit FadeVeil(QWidget* router) : QWidget(router) {
    setObjectName(QStringLiteral("routeFadeVeil"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(router->rect());
  }
  void setPageOpacity(double opacity) {
    _pageOpacity = opacity;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QColor veil = window()->palette().color(QPalette::Window);
    veil.setAlphaF(static_cast<float>(1.0 - _pageOpacity));
    QPainter(this).fillRect(rect(), veil);
  }

 private:
  double _pageOpacity = AppRouter::fadeStartOpacity;
};

QWidget* fadeIn(QWidget* router, std::chrono::milliseconds duration) {
  if (duration.count() <= 0) return nullptr;
  // It starts at the fade's start: the first frame already shows the page.
  auto* veil = new FadeVeil(router);
  veil->raise();
  veil->show();
  auto* animation = new QVariantAnimation(veil);
  animation->setDuration(static_cast<int>(duration.count()));
  animation->setStartValue(AppRouter::fadeStartOpacity);
  animation->setEndValue(1.0);
  QObject::connect(animation, &QVariantAnimation::valueChanged, veil,
                   [veil](const QVariant& value) { veil->setPageOpacity(value.toDouble()); });
  // The veil goes when the page is fully shown.
  QObject::connect(animation, &QVariantAnimation::finished, veil, [veil] { veil->deleteLater(); });
  animation->start();
  return veil;
}

}  // namespace

AppRouter::AppRouter(RoutePages pages, QWidget* parent, std::chrono::milliseconds fadeDuration)
    : QStackedWidget(parent), _pages(std::move(pages)), _fadeDuration(fadeDuration) {
  setObjectName(QStringLiteral("appRouter"));
  currentRouter() = this;
  replace(AppRoute::loginRoute);
}

AppRouter::~AppRouter() = default;

AppRouter* AppRouter::instance() { return currentRouter().data(); }

QString AppRouter::routeName(AppRoute route) {
  return QLatin1String(route == AppRoute::loginRoute ? loginRouteName : homeRouteName);
}

QString AppRouter::path(AppRoute route) {
  return route == AppRoute::loginRoute ? QStringLiteral("/") : QStringLiteral("/home-page");
}

void AppRouter::replace(AppRoute route) {
  const PageBuilder& build = route == AppRoute::loginRoute ? _pages.loginPage : _pages.homePage;
  QWidget* page = build ? build() : nullptr;
  if (page == nullptr) page = new QLabel();  // a route without a page shows an empty one
  page->setProperty(vidarivoz::NavigatorKey::routeNameProperty, routeName(route));

  QWidget* previous = currentWidget();
  _current = route;
  addWidget(page);
  setCurrentWidget(page);
  if (previous != nullptr) {
    removeWidget(previous);
    previous->hide();
    previous->deleteLater();  // the replaced page may be the caller (its own button)
  }
  delete _veil.data();
  _veil = fadeIn(this, _fadeDuration);
  _publishRouteName();
  Q_EMIT routeChanged(routeName(route));
}

bool AppRouter::event(QEvent* event) {
  const bool handled = QStackedWidget::event(event);
  if (event->type() == QEvent::ParentChange) _publishRouteName();
  if (event->type() == QEvent::Resize && _veil) _veil->setGeometry(rect());
  return handled;
}

void AppRouter::_publishRouteName() {
  window()->setProperty(vidarivoz::NavigatorKey::routeNameProperty, currentRouteName());
}

QString routeNameOf(const QWidget* widget) {
  for (const QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
    const QString name = at->property(vidarivoz::NavigatorKey::routeNameProperty).toString();
    if (!name.isEmpty()) return name;
  }
  return {};
}

}  // namespace wd_desktop
