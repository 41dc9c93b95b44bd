#include "app/QtPlatform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "app/DesktopCalculators.h"

namespace brevolt {

void QtPlatform::Beep() { QApplication::beep(); }

std::chrono::steady_clock::time_point QtPlatform::Now() { return std::chrono::steady_clock::now(); }

namespace {

QString FindCalculator() {
    for (const char* name : DesktopCalculators) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!program.isEmpty()) return program;
    }
    return {};
}

}  // namespace

QtPlatform::QtPlatform() : calculator_(FindCalculator()) {}

// Started directly, without a shell, and not waited for; one that cannot start does nothing.
void QtPlatform::StartCalculator() {
    if (HasCalculator()) QProcess::startDetached(calculator_, {});
}

void QtPlatform::OpenInBrowserWindow(const std::string& address) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

}  // namespace brevolt
