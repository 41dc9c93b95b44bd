// SPDX-License-Identifier: GPL-3.0-or-later
// The program as it starts, without the splash's two seconds: up to its main window, painted.
#include <QApplication>
#include <QWidget>

#include "EndWhenPainted.h"
#include "app/MainProg.h"
#include "app/Program.h"
#include "text/Language.h"

int main(int argc, char* argv[]) {
    brevolt::UseDesktopCatalogue();
    QApplication app(argc, argv);
    brevolt::Program program;
    program.Windows().Show<brevolt::MainProg>();
    QWidget* window = program.Host().WindowOf(*program.Windows().Find<brevolt::MainProg>());
    if (!window) return 1;
    EndWhenPainted end(*window);
    return QApplication::exec();
}
