// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/Artwork.h"
#include "ui/qt/PictureBox.h"
#include "ui/qt/adapters/Adapters.h"

namespace brevolt {
namespace {

class PictureAdapter final : public AdapterOf<PictureBox> {
  public:
    PictureAdapter(Control& control, const AdapterContext& context) : AdapterOf(control, context) {
        // Screen readers see a picture by the label's pixmap.
        widget_.setPixmap(LoadArtwork(QString::fromStdString(control.Image)));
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
