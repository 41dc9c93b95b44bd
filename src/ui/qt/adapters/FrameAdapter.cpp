#include <QGroupBox>

#include "ui/qt/adapters/Adapters.h"

namespace brevolt {
namespace {

class FrameAdapter final : public ControlAdapter {
  public:
    FrameAdapter(Control& control, const AdapterContext& context)
        : FrameAdapter(control, new QGroupBox(context.parent), context) {}

  private:
    FrameAdapter(Control& control, QGroupBox* frame, const AdapterContext& context)
        : ControlAdapter(control, frame, context), frame_(*frame) {}

    void PushText() override { frame_.setTitle(QString::fromStdString(control_.Text)); }

    QGroupBox& frame_;
};

}  // namespace

std::unique_ptr<ControlAdapter> MakeFrameAdapter(Control& control, const AdapterContext& context) {
    return std::make_unique<FrameAdapter>(control, context);
}

}  // namespace brevolt
