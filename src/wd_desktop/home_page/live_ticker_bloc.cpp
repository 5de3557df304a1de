/*
 * Keeps the greeting as a fixed base and lets the two events only set or drop the tile texts laid
 * over it; the toString methods give the texts used in logs.
 */
#include "wd_desktop/home_page/live_ticker_bloc.h"

#include "vidarivoz/translations/translator.h"

namespace wd_desktop {

namespace {
constexpr std::string_view eventType = "LiveTickerEvent";
}  // namespace

std::string LiveTickerText::toString() const {
  return "LiveTickerText(header: " + header + ", body: " + body + ")";
}

std::string LiveTickerState::toString() const {
  // A missing tile prints as null, e.g. "LiveTickerState(base: ..., tile: null)".
  return "LiveTickerState(base: " + base.toString() + ", tile: " + (tile ? tile->toString() : "null") + ")";
}

std::string SetTileLiveTicker::toString() const {
  return foundation::caseText(eventType, "setTileLiveTicker", {{"header", header}, {"body", body}});
}

std::string CleanTileLiveTicker::toString() const {
  return foundation::caseText(eventType, "cleanTileLiveTicker");
}

LiveTickerBloc::LiveTickerBloc()
    : Bloc(LiveTickerState{.base = LiveTickerText(vidarivoz::translated("live_ticker_hello_header"),
                                                  vidarivoz::translated("live_ticker_hello_body")),
                           .tile = std::nullopt}) {
  on<SetTileLiveTicker>([this](SetTileLiveTicker event) {
    // The base is carried over unchanged, so the greeting, translated once when the bloc is built,
    // survives every hover.
    emit(LiveTickerState{.base = state().base, .tile = LiveTickerText(event.header, event.body)});
  });
  on<CleanTileLiveTicker>(
      [this](CleanTileLiveTicker) { emit(LiveTickerState{.base = state().base, .tile = std::nullopt}); });
}

const LiveTickerText& LiveTickerBloc::getLiveTicker() const {
  return state().tile ? *state().tile : state().base;
}

}  // namespace wd_desktop
