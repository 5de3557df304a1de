#pragma once
// SVG assets of the Qt resources: a picture parsed once, and a view that draws it scaled.

#include <memory>
#include <string>
#include <string_view>

#include <QRectF>
#include <QSize>
#include <QString>
#include <QWidget>

class QPainter;
class QSvgRenderer;

namespace vidarivoz {

// ":/" followed by the asset name ("assets/icons/OrdnerBlue.svg" -> ":/assets/icons/OrdnerBlue.svg").
QString assetResourcePath(std::string_view asset);

class SvgPicture {
 public:
  explicit SvgPicture(std::string asset);
  ~SvgPicture();
  SvgPicture(const SvgPicture&) = delete;
  SvgPicture& operator=(const SvgPicture&) = delete;

  const std::string& asset() const { return _asset; }
  // False when the asset is missing or is no SVG.
  bool isValid() const;
  QSize defaultSize() const;
  // Draws the picture into the rectangle, stretched to it.
  void render(QPainter& painter, const QRectF& bounds) const;

 private:
  std::string _asset;
  std::unique_ptr<QSvgRenderer> _renderer;
};

// How a picture fills its view.
enum class BoxFit {
  contain,   // as large as fits, aspect kept, centred
  fitWidth,  // as wide as the view, aspect kept
  fill,      // stretched to the view
};

class SvgPictureView : public QWidget {
  Q_OBJECT

 public:
  SvgPictureView(std::shared_ptr<const SvgPicture> picture, BoxFit fit = BoxFit::contain,
                 QWidget* parent = nullptr);

  const std::shared_ptr<const SvgPicture>& picture() const { return _picture; }

  QSize sizeHint() const override;
  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::shared_ptr<const SvgPicture> _picture;
  BoxFit _fit;
};

}  // namespace vidarivoz
