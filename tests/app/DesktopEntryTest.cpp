// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QGuiApplication>

#include "app/Program.h"

namespace brevolt {
namespace {

// A Wayland compositor takes the program's icon and groups its windows by the desktop entry the
// program names, before its first window: that must be the entry the package installs.
TEST(DesktopEntry, TheProgramNamesTheInstalledDesktopEntryAsItStarts) {
    const QFileInfo entry(QStringLiteral(BREVOLT_DESKTOP_ENTRY));
    ASSERT_TRUE(entry.exists()) << entry.filePath().toStdString();
    QGuiApplication::setDesktopFileName({});
    Program program;
    EXPECT_EQ(QGuiApplication::desktopFileName(), entry.completeBaseName());
}

}  // namespace
}  // namespace brevolt
