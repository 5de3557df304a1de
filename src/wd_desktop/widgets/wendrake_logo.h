#pragma once
// The maker's logo: "assets/logo_reverse_with_text.svg", scaled to fit its space.

#include <string_view>

#include "vidarivoz/svg_picture.h"

namespace wd_desktop {

class WendrakeLogo : public vidarivoz::SvgPictureView {
  Q_OBJECT

 public:
  static constexpr std::string_view asset = "assets/logo_reverse_with_text.svg";

  static constexpr int drawnSize = 512;

  explicit WendrakeLogo(QWidget* parent = nullptr);

  QSize sizeHint() const override { return {drawnSize, drawnSize}; }
};

}  // namespace wd_desktop
