#include "app/QtPlatform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace brevolt {

void QtPlatform::Beep() { QApplication::beep(); }

std::chrono::steady_clock::time_point QtPlatform::Now() { return std::chrono::steady_clock::now(); }

void QtPlatform::StartCalculator() {
    // The desktop calculators a Linux user is likely to have; the bare "calc" last, since on Linux
    // that name is usually a terminal program, which shows nothing when started without one.
    static const char* const calculators[] = {
        "gnome-calculator", "kcalc",     "qalculate-qt", "qalculate-gtk",
        "galculator",       "mate-calc", "xcalc",        "calc"};
    for (const char* name : calculators) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(name));
        // Started directly, without a shell, and not waited for.
        if (!program.isEmpty() && QProcess::startDetached(program, {})) return;
    }
}

void QtPlatform::OpenInBrowserWindow(const std::string& address) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

}  // namespace brevolt
