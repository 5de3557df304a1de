#include "wd_desktop/my_app.h"

#include <QApplication>
#include <QVBoxLayout>

#include "vidarivoz/theme/theme_manager.h"
#include "wd_desktop/app_router.h"
#include "wd_desktop/home_page/home_page.h"
#include "wd_desktop/login_page/login_page.h"

namespace wd_desktop {

MyApp::MyApp(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("myApp"));
  // Only the light theme is given, so the look is light whatever the system's mode.
  if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance())) {
    vidarivoz::ThemeManager::applyTo(*application, vidarivoz::ThemeManager::lightTheme());
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  _router = new AppRouter(
      {.loginPage = [] { return new LoginPage(); }, .homePage = [] { return new HomePage(); }}, this);
  layout->addWidget(_router);
}

}  // namespace wd_desktop
