// The yardstick: the least a Qt Widgets program does to show a window.
#include <QApplication>
#include <QLabel>

#include "QuitWhenPainted.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel label("Brevolt");
    QuitWhenPainted quit(label);
    label.show();
    return QApplication::exec();
}
