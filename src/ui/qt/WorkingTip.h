// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <optional>

#include "ui/Control.h"

class QWidget;

namespace brevolt {

// The working a result shows at the moment; none while it has nothing to show, or when it cannot
// be written.
std::optional<WorkingSheet> ShownWorking(const Control& result);

// A result's working in its widget: its tooltip on hover and on the context-menu key, and "Copy
// Working" in its context menu. Pressed again while the working it showed is up, the key opens the
// menu, so that the working can be copied without a mouse.
class WorkingTip final : public QObject {
  public:
    WorkingTip(QWidget& widget, const Control& result);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowTip(const QPoint& at);
    void ShowMenu(const QPoint& at);

    QWidget& widget_;
    const Control& result_;
    bool shownByKey_ = false;
};

}  // namespace brevolt
