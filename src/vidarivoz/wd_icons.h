#pragma once
// The shared icons: each picture is read on the first call of its getter and kept from then on.

#include <memory>
#include <string_view>

#include "vidarivoz/svg_picture.h"

namespace vidarivoz {

class WdIcon {
 public:
  static constexpr std::string_view personAsset = "packages/vidarivoz/assets/icons/MVMitarbeirerList.svg";
  static constexpr std::string_view keysAsset = "packages/vidarivoz/assets/icons/SVPasswordList.svg";
  static constexpr std::string_view homeAsset = "packages/vidarivoz/assets/icons/SVFirmaSettings.svg";
  static constexpr std::string_view wendrakeLogoAsset =
      "packages/vidarivoz/assets/GlobalWdLogoTransparent.svg";
  static constexpr std::string_view calendarAsset = "packages/vidarivoz/assets/icons/GlobalOpenCalender.svg";

  // The employee dropdown.
  std::shared_ptr<const SvgPicture> person();
  // The password field.
  std::shared_ptr<const SvgPicture> keys();
  // The company dropdown.
  std::shared_ptr<const SvgPicture> home();
  // The maker's logo on the login page.
  std::shared_ptr<const SvgPicture> wendrakeLogo();
  // The work-date tile.
  std::shared_ptr<const SvgPicture> calendar();

 private:
  std::shared_ptr<const SvgPicture> _person;
  std::shared_ptr<const SvgPicture> _keys;
  std::shared_ptr<const SvgPicture> _home;
  std::shared_ptr<const SvgPicture> _wendrakeLogo;
  std::shared_ptr<const SvgPicture> _calendar;
};

// The one instance, created on first use (after the application object).
WdIcon& wdIcons();

}  // namespace vidarivoz
