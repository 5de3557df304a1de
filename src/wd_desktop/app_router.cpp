#include "wd_desktop/app_router.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPropertyAnimation>

#include "vidarivoz/global_navigator.h"

namespace wd_desktop {

namespace {

QPointer<AppRouter>& currentRouter() {
  static QPointer<AppRouter> router;
  return router;
}

void fadeIn(QWidget* page, std::chrono::milliseconds duration) {
  if (duration.count() <= 0) return;
  auto* effect = new QGraphicsOpacityEffect(page);
  // The first frame already shows the page.
  effect->setOpacity(AppRouter::fadeStartOpacity);
  page->setGraphicsEffect(effect);
  auto* animation = new QPropertyAnimation(effect, "opacity", effect);
  animation->setDuration(static_cast<int>(duration.count()));
  animation->setStartValue(AppRouter::fadeStartOpacity);
  animation->setEndValue(1.0);
  // The effect goes when the page is fully shown, so that it does not cost every later paint.
  QObject::connect(animation, &QPropertyAnimation::finished, page, [page] { page->setGraphicsEffect(nullptr); });
  animation->start();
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
  fadeIn(page, _fadeDuration);
  _publishRouteName();
  Q_EMIT routeChanged(routeName(route));
}

bool AppRouter::event(QEvent* event) {
  const bool handled = QStackedWidget::event(event);
  if (event->type() == QEvent::ParentChange) _publishRouteName();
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
