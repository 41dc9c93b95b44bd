// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a user starts it from a shell, as main() does: up to its first window, the splash,
// painted; or with --wait, through the splash's two seconds up to the main window, painted.
#include <QApplication>
#include <QWidget>
#include <iostream>
#include <optional>
#include <string_view>

#include "EndWhenPainted.h"
#include "app/DesktopStart.h"
#include "app/MainProg.h"
#include "app/Program.h"
#include "app/Splash.h"
#include "text/Language.h"

int main(int argc, char* argv[]) {
    brevolt::UseDesktopCatalogue();
    brevolt::EnterDesktopSettingsFolder(argc, argv, std::cerr);
    QApplication app(argc, argv);
    brevolt::Program program;
    std::optional<EndWhenPainted> firstWindow;
    if (argc < 2 || std::string_view(argv[1]) != "--wait") firstWindow.emplace(app);
    program.Windows().Show<brevolt::Splash>();
    QWidget* window = program.Host().WindowOf(*program.Windows().Find<brevolt::MainProg>());
    if (!window) return 1;
    EndWhenPainted mainWindow(*window);
    return QApplication::exec();
}
