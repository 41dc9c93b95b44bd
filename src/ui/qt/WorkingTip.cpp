// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/WorkingTip.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QToolTip>

#include "ui/qt/Translated.h"
#include "ui/qt/WorkingHtml.h"

namespace brevolt {

std::optional<WorkingSheet> ShownWorking(const Control& result) {
    // Writing the working must not stop the program: without it the result only has no tooltip.
    try {
        WorkingSheet sheet = result.Working();
        if (!sheet.title.empty()) return sheet;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

WorkingTip::WorkingTip(QWidget& widget, const Control& result) : widget_(widget), result_(result) {
    widget.installEventFilter(this);
}

bool WorkingTip::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &widget_) return false;
    switch (event->type()) {
        case QEvent::ToolTip:
            ShowTip(static_cast<QHelpEvent*>(event)->globalPos());
            return true;
        case QEvent::ContextMenu: {
            const auto& menu = static_cast<const QContextMenuEvent&>(*event);
            if (menu.reason() == QContextMenuEvent::Keyboard && !shownByKey_) {
                ShowTip(widget_.mapToGlobal(QPoint(0, widget_.height())));
                shownByKey_ = true;
                return true;
            }
            shownByKey_ = false;
            ShowMenu(menu.globalPos());
            return true;
        }
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Menu) shownByKey_ = false;
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::FocusOut:
            shownByKey_ = false;
            return false;
        default:
            return false;
    }
}

void WorkingTip::ShowTip(const QPoint& at) {
    if (const std::optional<WorkingSheet> sheet = ShownWorking(result_))
        QToolTip::showText(at, WorkingHtml(*sheet), &widget_);
    else
        QToolTip::hideText();
}

void WorkingTip::ShowMenu(const QPoint& at) {
    auto* edit = qobject_cast<QLineEdit*>(&widget_);
    // A text box keeps its own menu above the working: Copy and Select All for a locked result,
    // the editing too for a field that is an input as well.
    QPointer<QMenu> menu = edit ? edit->createStandardContextMenu() : new QMenu(&widget_);
    if (edit) menu->addSeparator();
    QAction* copy = menu->addAction(Translated("WorkingTip", "Copy Working"));
    const std::optional<WorkingSheet> sheet = ShownWorking(result_);
    copy->setEnabled(sheet.has_value());
    // The text is written now: the window may close while the menu is open.
    const QString text = sheet ? QString::fromStdString(SheetText(*sheet)) : QString();
    QObject::connect(copy, &QAction::triggered, menu,
                     [text] { QApplication::clipboard()->setText(text); });
    menu->exec(at);
    delete menu;
}

}  // namespace brevolt
