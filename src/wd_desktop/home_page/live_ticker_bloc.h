#pragma once
// The ticker line of the home page: a greeting, replaced by the texts of the tile under the mouse.

#include <optional>
#include <string>
#include <variant>

#include "foundation/state_holder.h"

namespace wd_desktop {

struct LiveTickerText {
  std::string header;
  std::string body;

  LiveTickerText(std::string header, std::string body) : header(std::move(header)), body(std::move(body)) {}
  bool operator==(const LiveTickerText&) const = default;
  // "LiveTickerText(header: ..., body: ...)"
  std::string toString() const;
};

struct LiveTickerState {
  LiveTickerText base;                 // the greeting
  std::optional<LiveTickerText> tile;  // the texts of the tile under the mouse

  bool operator==(const LiveTickerState&) const = default;
  std::string toString() const;
};

struct SetTileLiveTicker {
  std::string header;
  std::string body;
  bool operator==(const SetTileLiveTicker&) const = default;
  std::string toString() const;
};

struct CleanTileLiveTicker {
  bool operator==(const CleanTileLiveTicker&) const = default;
  std::string toString() const;
};

using LiveTickerEvent = std::variant<SetTileLiveTicker, CleanTileLiveTicker>;

class LiveTickerBloc : public foundation::Bloc<LiveTickerEvent, LiveTickerState> {
 public:
  // The greeting of "live_ticker_hello_header" and "live_ticker_hello_body", translated now; no tile.
  LiveTickerBloc();

  // The tile's texts when there is a tile, else the greeting.
  const LiveTickerText& getLiveTicker() const;
};

}  // namespace wd_desktop
