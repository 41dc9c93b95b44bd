#include "ui/qt/FrameBox.h"
#include "ui/qt/adapters/Adapters.h"

namespace brevolt {
namespace {

class FrameAdapter final : public AdapterOf<FrameBox> {
  public:
    FrameAdapter(Control& control, const AdapterContext& context) : AdapterOf(control, context) {}

  private:
    void PushText() override { widget_.setTitle(QString::fromStdString(control_.Text)); }
};

}  // namespace

std::unique_ptr<ControlAdapter> MakeFrameAdapter(Control& control, const AdapterContext& context) {
    return std::make_unique<FrameAdapter>(control, context);
}

}  // namespace brevolt
