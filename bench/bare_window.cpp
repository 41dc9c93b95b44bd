// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick: the least a Qt Widgets program does to show a window.
#include <QApplication>
#include <QLabel>

#include "EndWhenPainted.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel label("Brevolt");
    EndWhenPainted end(label);
    label.show();
    return QApplication::exec();
}
