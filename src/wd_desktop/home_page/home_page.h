#pragma once
// The home page: the frame with the chosen company's name as title and the home button, over three
// layers (the background with the tiles, the dashboard cards, the user's picture), with the module
// shortcuts.

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include <QKeySequence>
#include <QString>

#include "wd_desktop/base_scaffold.h"

namespace foundation {
class Clock;
}

namespace wd_desktop {

class CardsHomeInfo;
class HomePageBackground;
class UserAvatar;

// The intents of the shortcuts, one per target; each is known by its name.
// clang-format off
struct AsIntent { static constexpr std::string_view name = "AsIntent"; };
struct KsIntent { static constexpr std::string_view name = "KsIntent"; };
struct OrIntent { static constexpr std::string_view name = "OrIntent"; };
struct OpIntent { static constexpr std::string_view name = "OpIntent"; };
struct SrIntent { static constexpr std::string_view name = "SrIntent"; };
struct KmIntent { static constexpr std::string_view name = "KmIntent"; };
struct NzIntent { static constexpr std::string_view name = "NzIntent"; };
struct TeIntent { static constexpr std::string_view name = "TeIntent"; };
struct IsIntent { static constexpr std::string_view name = "IsIntent"; };
struct XlIntent { static constexpr std::string_view name = "XlIntent"; };
struct ZeIntent { static constexpr std::string_view name = "ZeIntent"; };
struct HelpIntent { static constexpr std::string_view name = "HelpIntent"; };
// clang-format on

using ShortcutsMap = std::vector<std::pair<QKeySequence, QString>>;
using ActionsMap = std::map<QString, std::function<void()>>;

// Key combination -> intent name: the eleven letters with Control, then with Alt, then alone, then F1;
// 34 entries. Each binding needs exactly its modifier. Built on first use.
const ShortcutsMap& shortcutsMap();
// Intent name -> action, for the ten intents that have one (not KmIntent, not TeIntent).
const ActionsMap& actionsMap();

class HomePageLayers;

class HomePage : public BaseScaffold {
  Q_OBJECT

 public:
  // The clock's time comes from the clock (the system clock when none).
  explicit HomePage(QWidget* parent = nullptr, std::shared_ptr<foundation::Clock> clock = nullptr);

  HomePageBackground* background() const;
  CardsHomeInfo* cards() const;
  UserAvatar* avatar() const;

 private:
  HomePage(HomePageLayers* layers, QWidget* parent);

  HomePageLayers* _layers;
};

}  // namespace wd_desktop
