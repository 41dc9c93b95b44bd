// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <filesystem>
#include <iostream>
#include <span>

#include "app/DesktopStart.h"
#include "app/Program.h"
#include "app/Splash.h"
#include "text/Language.h"

int main(int argc, char* argv[]) {
    brevolt::UseDesktopCatalogue();
    // Taken before the settings folder becomes the current directory: a file named on the
    // command line is the user's, where the user was.
    std::error_code error;
    const std::filesystem::path started = std::filesystem::current_path(error);
    brevolt::EnterDesktopSettingsFolder(argc, argv, std::cerr);
    QApplication app(argc, argv);
    brevolt::Program program;
    program.Windows().Show<brevolt::Splash>();
    // Read after QApplication has taken its own options (-style NAME) out of the arguments.
    if (const auto file = brevolt::MediaFileArgument(
            std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)), started))
        program.OpenInFitToSize(*file);
    return QApplication::exec();
}
