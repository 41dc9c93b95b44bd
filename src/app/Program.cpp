// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Program.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

#include "app/Windows.h"
#include "calc/fit/FitCalc.h"
#include "ui/qt/Artwork.h"
#include "ui/qt/MediaOpener.h"

namespace brevolt {

namespace {

// The user's regional settings, read once.
Separators SystemSeparators() {
    const QLocale locale = QLocale::system();
    return RegionalSeparators(locale.decimalPoint().toStdString(),
                              locale.groupSeparator().toStdString());
}

}  // namespace

// separators_ is declared ahead of host_, so it is already filled when the host's own initializer
// takes it.
Program::Program() : separators_(SystemSeparators()) {
    QApplication::setApplicationName("Brevolt");
    QGuiApplication::setDesktopFileName("org.example.Brevolt");
    QApplication::setWindowIcon(QIcon(LoadArtwork("brevolt-64.png")));
    // Only closing the main window ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    // The registry was built with the host, so the host can only learn of the registry here, once
    // both exist.
    host_.Attach(windows_);
    RegisterWindows(windows_, settings_, fitSettings_, separators_, platform_);
}

void Program::OpenInFitToSize(const std::filesystem::path& file) {
    windows_.Show<FitCalc>();
    // Show hands nothing back here, so the window is looked up again; if it or its media opener is
    // not found, the file is left unread.
    if (FitCalc* fit = windows_.Find<FitCalc>())
        if (MediaOpener* media = host_.MediaOf(*fit))
            media->Open(QString::fromStdString(file.string()));
}

}  // namespace brevolt
