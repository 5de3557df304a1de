#include "wd_desktop/widgets/wendrake_logo.h"

#include <memory>
#include <string>

namespace wd_desktop {

namespace {
std::shared_ptr<const vidarivoz::SvgPicture> logoPicture() {
  static const auto picture = std::make_shared<const vidarivoz::SvgPicture>(std::string(WendrakeLogo::asset));
  return picture;
}
}  // namespace

WendrakeLogo::WendrakeLogo(QWidget* parent) : SvgPictureView(logoPicture(), vidarivoz::BoxFit::contain, parent) {
  setObjectName(QStringLiteral("WendrakeLogo"));
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  setMaximumSize(drawnSize, drawnSize);
}

}  // namespace wd_desktop
