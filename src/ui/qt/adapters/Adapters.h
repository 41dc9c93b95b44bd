// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <qnamespace.h>

#include <memory>

#include "ui/qt/adapters/ControlAdapter.h"

// One adapter per kind of control, each in a file of its own.
namespace brevolt {

// Declares the factories that hide each adapter's class from the code that builds a window.
// MakeAdapter chooses among them by the control's Kind, and the caller owns the adapter it gets
// back. The adapter goes on reading the control, and writes the user's input into it, so the
// control must outlive it. A new kind needs its factory here and its case in MakeAdapter, which
// otherwise ends the program.
std::unique_ptr<ControlAdapter> MakeLabelAdapter(Control& control, const AdapterContext& context);
std::unique_ptr<ControlAdapter> MakeTextBoxAdapter(Control& control, const AdapterContext& context);
std::unique_ptr<ControlAdapter> MakeComboBoxAdapter(Control& control,
                                                    const AdapterContext& context);
std::unique_ptr<ControlAdapter> MakeButtonAdapter(Control& control, const AdapterContext& context);
std::unique_ptr<ControlAdapter> MakeCheckBoxAdapter(Control& control,
                                                    const AdapterContext& context);
std::unique_ptr<ControlAdapter> MakeOptionAdapter(Control& control, const AdapterContext& context);
std::unique_ptr<ControlAdapter> MakeFrameAdapter(Control& control, const AdapterContext& context);
std::unique_ptr<ControlAdapter> MakePictureAdapter(Control& control, const AdapterContext& context);
std::unique_ptr<ControlAdapter> MakeShapeAdapter(Control& control, const AdapterContext& context);
std::unique_ptr<ControlAdapter> MakeBrowserAdapter(Control& control, const AdapterContext& context);

// A control's alignment as Qt's horizontal alignment.
inline Qt::Alignment HorizontalAlignment(Align align) {
    switch (align) {
        case Align::Center:
            return Qt::AlignHCenter;
        case Align::Right:
            return Qt::AlignRight;
        case Align::Left:
            break;
    }
    // Left and a value outside the enumeration both end here. The result has no vertical flag, so
    // a caller that needs one has to add it.
    return Qt::AlignLeft;
}

}  // namespace brevolt
