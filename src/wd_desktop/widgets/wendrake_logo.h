#pragma once
// The maker's logo: "assets/logo_reverse_with_text.svg", scaled to fit its space. The picture is drawn
// for a dark background (its lettering is white); on a light background its white parts take a colour
// that stands out from that background.

#include <optional>
#include <string_view>

#include <QColor>
#include <QImage>

#include "vidarivoz/svg_picture.h"

namespace wd_desktop {

class WendrakeLogo : public vidarivoz::SvgPictureView {
  Q_OBJECT

 public:
  static constexpr std::string_view asset = "assets/logo_reverse_with_text.svg";

  static constexpr int drawnSize = 512;

  // whiteAs: the colour of the picture's white parts; none keeps them white (on a dark background).
  explicit WendrakeLogo(QWidget* parent = nullptr, std::optional<QColor> whiteAs = std::nullopt);

  QSize sizeHint() const override { return {drawnSize, drawnSize}; }
  const std::optional<QColor>& whiteAs() const { return _whiteAs; }

  // The picture as drawn into a box of that size (device pixels), its white parts recoloured if asked.
  QImage picture(const QSize& size) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<QColor> _whiteAs;
  QImage _drawn;  // the last recoloured picture, kept until the size changes
};

}  // namespace wd_desktop
