/*
 * Reads the signed-in user, the chosen firm and the host version text through one helper, so each
 * read answers the empty text instead of failing when its holder is missing or throws.
 */
#include "wd_desktop/home_page/home_page_state.h"

#include <exception>
#include <functional>

#include "foundation/service_locator.h"
#include "vidarivoz/firm_pick/firm_pick_bloc.h"
#include "vidarivoz/login/log_in_bloc.h"
#include "vidarivoz/version/version_cubit/version_cubit.h"
#include "wd_desktop/logging.h"

namespace wd_desktop {

namespace {

template <class Holder>
std::string readHolder(const char* what, const std::function<std::string(const Holder&)>& read) {
  auto& locator = foundation::ServiceLocator::instance();
  // A holder that is not yet registered answers the empty text with no warning.
  if (!locator.isRegistered<Holder>()) return {};
  try {
    return read(*locator.get<Holder>());
  } catch (const std::exception& error) {
    // A read that throws is logged and also answers the empty text, so callers cannot tell it from
    // an empty value.
    qCWarning(lcWdDesktop) << what << "not read:" << error.what();
    return {};
  }
}

}  // namespace

std::string signedInUser() {
  return readHolder<vidarivoz::LogInBloc>(
      "signed-in user", [](const vidarivoz::LogInBloc& bloc) { return bloc.state().user(); });
}

std::string chosenFirm() {
  return readHolder<vidarivoz::FirmPickBloc>(
      "chosen company", [](const vidarivoz::FirmPickBloc& bloc) { return bloc.state().firm(); });
}

std::string hostVersionText() {
  return readHolder<vidarivoz::VersionCubit>(
      "host version", [](const vidarivoz::VersionCubit& cubit) { return cubit.state().toString(); });
}

}  // namespace wd_desktop
