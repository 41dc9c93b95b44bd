// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/Painted.h"
#include "ui/qt/adapters/Adapters.h"

namespace brevolt {
namespace {

// A drawn outline or rule: nothing to push and no input.
class ShapeAdapter final : public ControlAdapter {
  public:
    ShapeAdapter(Control& control, const AdapterContext& context)
        : ControlAdapter(control, new ShapeWidget(control.look, context.parent), context) {}

    int Border() const override { return control_.look.rule ? 0 : control_.look.strokeWidth; }
    bool Solid() const override { return false; }
};

}  // namespace

std::unique_ptr<ControlAdapter> MakeShapeAdapter(Control& control, const AdapterContext& context) {
    return std::make_unique<ShapeAdapter>(control, context);
}

}  // namespace brevolt
