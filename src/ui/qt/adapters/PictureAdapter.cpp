#include <QLabel>
#include <QPixmap>

#include "ui/qt/adapters/Adapters.h"

namespace brevolt {
namespace {

class PictureAdapter final : public ControlAdapter {
  public:
    PictureAdapter(Control& control, const AdapterContext& context)
        : PictureAdapter(control, new QLabel(context.parent), context) {}

    bool ClicksOnRelease() const override { return true; }

  private:
    PictureAdapter(Control& control, QLabel* picture, const AdapterContext& context)
        : ControlAdapter(control, picture, context) {
        picture->setPixmap(QPixmap(":/art/" + QString::fromStdString(control.Image), "PNG"));
        picture->setScaledContents(true);
        // A picture that answers a click shows it by its pointer.
        if (context.form.Handles(control, Event::Click)) picture->setCursor(Qt::PointingHandCursor);
    }
};

}  // namespace

std::unique_ptr<ControlAdapter> MakePictureAdapter(Control& control,
                                                   const AdapterContext& context) {
    return std::make_unique<PictureAdapter>(control, context);
}

}  // namespace brevolt
