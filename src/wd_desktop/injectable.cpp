/*
 * Registers the program's state holders and services with the global service locator and provides
 * the two callbacks that PelmorConnection is built with. configureDependencies first resets and
 * publishes the error-text holders. It then registers lazy singletons (built on their first
 * lookup), eager singletons (built right here, in this order) and factories (a new object on each
 * lookup). When FirmPickBloc and VersionCubit are first built, each stores a weak pointer to
 * itself in the shared holders and publishes them to ErrorCodes again.
 */
#include "wd_desktop/injectable.h"

#include <utility>

#include "foundation/service_locator.h"
#include "foundation/state_store.h"
#include "pelmor_connection/api_client/sorvane_api_client.h"
#include "pelmor_connection/interface/pelmor_connection.h"
#include "vidarivoz/api_exception/error_codes.h"
#include "vidarivoz/dashboard/dashboard_bloc.h"
#include "vidarivoz/dashboard/dashboard_blocs/calendar_dashboard_bloc.h"
#include "vidarivoz/dashboard/dashboard_blocs/dashboard_address_widget_bloc.h"
#include "vidarivoz/dashboard/dashboard_blocs/dashboard_document_widget_bloc.h"
#include "vidarivoz/dashboard/dashboard_blocs/dashboard_project_widget_bloc.h"
#include "vidarivoz/dashboard/infrastructure/calendar_events_service_implementation.h"
#include "vidarivoz/dashboard/infrastructure/recent_records_service_implementation.h"
#include "vidarivoz/firm_pick/firm_pick_bloc.h"
#include "vidarivoz/login/log_in_bloc.h"
#include "vidarivoz/scopes/scopes_bloc.h"
#include "vidarivoz/settings/settings_bloc.h"
#include "vidarivoz/version/version_cubit/version_cubit.h"
#include "wd_desktop/application/desktop_firm_pick_service.h"
#include "wd_desktop/application/desktop_login_service.h"
#include "wd_desktop/home_page/dashboard_cards.h"
#include "wd_desktop/home_page/home_page_plugins.h"
#include "wd_desktop/login_page/contract_details_bloc/contract_details_bloc.h"

namespace wd_desktop {

namespace {

using foundation::ServiceLocator;

// The error texts name the chosen company and follow the host's version numbering; the two holders are
// lazy, so each hands itself over when it is built.
struct ErrorTextHolders {
  // Weak pointers, so ErrorCodes never keeps the holders alive; each stays empty until the
  // matching lazy singleton is built.
  std::weak_ptr<const vidarivoz::FirmPickBloc> firmPick;
  std::weak_ptr<const vidarivoz::VersionCubit> versions;

  void publish() const { vidarivoz::ErrorCodes::useStateHolders(firmPick, versions); }
};

ErrorTextHolders& errorTextHolders() {
  // A function-local static: one instance for the whole process, created on the first call.
  static ErrorTextHolders holders;
  return holders;
}

// Each card holder gets a service of its own and the locator's DashboardBloc.
template <class Holder>
void registerRecentRecordsCard(ServiceLocator& locator) {
  // A factory: each lookup builds a new holder with a fresh service, together with whatever
  // DashboardBloc the locator returns at that moment.
  locator.registerFactory<Holder>([] {
    return std::make_shared<Holder>(std::make_shared<vidarivoz::RecentRecordsService>(),
                                    ServiceLocator::instance().get<vidarivoz::DashboardBloc>());
  });
}

}  // namespace

void onPelmorVersion(const std::string& version) {
  // This lookup builds the VersionCubit if it has not been built yet.
  ServiceLocator::instance().get<vidarivoz::VersionCubit>()->setVersion(version);
}

std::string licenseNumberOfContract() {
  auto& locator = ServiceLocator::instance();
  // Returns "" instead of looking up a type that is not registered, for example before
  // configureDependencies has run.
  if (!locator.isRegistered<ContractDetailsBloc>()) return {};
  return locator.get<ContractDetailsBloc>()->licenseNumber();
}

void configureDependencies(std::shared_ptr<foundation::StateStore> store, DependencyOptions options) {
  auto& locator = ServiceLocator::instance();
  // The reset clears weak pointers left over from an earlier configuration. Publishing right away
  // gives ErrorCodes empty holders until the lazy singletons are built.
  errorTextHolders() = {};
  errorTextHolders().publish();

  locator.registerLazySingleton<vidarivoz::FirmPickBloc>([store] {
    auto firmPick =
        std::make_shared<vidarivoz::FirmPickBloc>(store, std::make_shared<DesktopFirmPickService>());
    // Stored before the holder is returned, so the error texts can name the company from the first
    // lookup of FirmPickBloc on.
    errorTextHolders().firmPick = firmPick;
    errorTextHolders().publish();
    return firmPick;
  });
  locator.registerLazySingleton<vidarivoz::VersionCubit>([store] {
    auto versions = std::make_shared<vidarivoz::VersionCubit>(
        store, vidarivoz::VersionInfo::fromString(std::string(vidarivoz::VersionCubit::baseVersion)));
    errorTextHolders().versions = versions;
    errorTextHolders().publish();
    return versions;
  });
  locator.registerLazySingleton<vidarivoz::ScopesBloc>(
      [store] { return std::make_shared<vidarivoz::ScopesBloc>(store); });
  // Built eagerly. Its two callbacks look up VersionCubit and ContractDetailsBloc only when they
  // are called, so those lazy holders are not built at this point.
  locator.registerSingleton<pelmor_connection::PelmorConnection>(
      std::make_shared<pelmor_connection::PelmorConnection>(
          [](std::string version) { onPelmorVersion(version); }, &licenseNumberOfContract));
  locator.registerSingleton<vidarivoz::LogInBloc>(
      std::make_shared<vidarivoz::LogInBloc>(store, std::make_shared<DesktopLoginService>()));
  locator.registerSingleton<vidarivoz::SettingsBloc>(
      std::make_shared<vidarivoz::SettingsBloc>(store, [](const std::string& address) {
        // SorvaneApiClient is looked up each time the address changes. It is not registered in
        // this function, so it has to be in the locator by the time this runs.
        ServiceLocator::instance().get<pelmor_connection::SorvaneApiClient>()->setBasePath(address);
      }));
  locator.registerLazySingleton<vidarivoz::DashboardBloc>(
      [store] { return std::make_shared<vidarivoz::DashboardBloc>(store); });
  locator.registerFactory<vidarivoz::CalendarDashboardBloc>([] {
    return std::make_shared<vidarivoz::CalendarDashboardBloc>(
        std::make_shared<vidarivoz::CalendarEventsService>(),
        ServiceLocator::instance().get<vidarivoz::DashboardBloc>());
  });
  registerRecentRecordsCard<vidarivoz::DashboardAddressWidgetBloc>(locator);
  registerRecentRecordsCard<vidarivoz::DashboardDocumentWidgetBloc>(locator);
  registerRecentRecordsCard<vidarivoz::DashboardProjectWidgetBloc>(locator);
  // Registered for anyone asking for the interface; the card holders above build their own
  // RecentRecordsService directly.
  locator.registerFactory<vidarivoz::IRecentRecordsService>(
      [] { return std::make_shared<vidarivoz::RecentRecordsService>(); });
  // The options are captured by move and used only when AppClose is first looked up.
  locator.registerLazySingleton<AppClose>(
      [appClose = std::move(options.appClose)] { return std::make_shared<AppClose>(appClose); });
  locator.registerLazySingleton<ContractDetailsBloc>([] { return std::make_shared<ContractDetailsBloc>(); });
}

void installHomePagePlugins() {
  HomePagePlugins& plugins = homePagePlugins();
  installDashboardCards(plugins);
  // The same function that PelmorConnection receives, so the home page and the connection read the
  // licence number from one place.
  plugins.licenseNumber = &licenseNumberOfContract;
}

}  // namespace wd_desktop
