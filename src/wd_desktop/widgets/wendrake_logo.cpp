#include "wd_desktop/widgets/wendrake_logo.h"

#include <memory>
#include <string>

namespace wd_desktop {

WendrakeLogo::WendrakeLogo(QWidget* parent)
    : SvgPictureView(std::make_shared<vidarivoz::SvgPicture>(std::string(asset)), vidarivoz::BoxFit::contain,
                     parent) {
  setObjectName(QStringLiteral("wendrakeLogo"));
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

}  // namespace wd_desktop
