// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <iostream>

#include "app/DesktopStart.h"
#include "app/Program.h"
#include "app/Splash.h"
#include "text/Language.h"

int main(int argc, char* argv[]) {
    brevolt::UseDesktopCatalogue();
    brevolt::EnterDesktopSettingsFolder(argc, argv, std::cerr);
    QApplication app(argc, argv);
    brevolt::Program program;
    program.Windows().Show<brevolt::Splash>();
    return QApplication::exec();
}
