#include <QLabel>
#include <QPixmap>

#include "ui/qt/adapters/Adapters.h"

namespace brevolt {
namespace {

class PictureAdapter final : public AdapterOf<QLabel> {
  public:
    PictureAdapter(Control& control, const AdapterContext& context) : AdapterOf(control, context) {
        widget_.setPixmap(QPixmap(":/art/" + QString::fromStdString(control.Image), "PNG"));
        widget_.setScaledContents(true);
        // A picture that answers a click shows it by its pointer.
        if (context.form.Handles(control, Event::Click)) widget_.setCursor(Qt::PointingHandCursor);
    }

    bool ClicksOnRelease() const override { return true; }
};

}  // namespace

std::unique_ptr<ControlAdapter> MakePictureAdapter(Control& control,
                                                   const AdapterContext& context) {
    return std::make_unique<PictureAdapter>(control, context);
}

}  // namespace brevolt
