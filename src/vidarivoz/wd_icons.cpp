/*
 * Loads each shared icon picture from its asset path on the first call of its getter and returns
 * that same picture on every later call. The slots live in the one instance that wdIcons hands
 * out.
 */
#include "vidarivoz/wd_icons.h"

#include <string>

namespace vidarivoz {

namespace {

const std::shared_ptr<const SvgPicture>& cached(std::shared_ptr<const SvgPicture>& slot,
                                                std::string_view asset) {
  // An empty slot means the picture has not been read yet. Once it is filled, later calls share
  // it.
  if (!slot) slot = std::make_shared<const SvgPicture>(std::string(asset));
  return slot;
}

}  // namespace

std::shared_ptr<const SvgPicture> WdIcon::person() { return cached(_person, personAsset); }
std::shared_ptr<const SvgPicture> WdIcon::keys() { return cached(_keys, keysAsset); }
std::shared_ptr<const SvgPicture> WdIcon::home() { return cached(_home, homeAsset); }
std::shared_ptr<const SvgPicture> WdIcon::wendrakeLogo() { return cached(_wendrakeLogo, wendrakeLogoAsset); }
std::shared_ptr<const SvgPicture> WdIcon::calendar() { return cached(_calendar, calendarAsset); }

WdIcon& wdIcons() {
  static WdIcon icons;
  return icons;
}

}  // namespace vidarivoz
