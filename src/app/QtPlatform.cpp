// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QtPlatform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

#include "app/DesktopCalculators.h"
#include "ui/qt/Translated.h"

namespace brevolt {

// Carries out the desktop services with Qt: sound, clock, calculator, browser and two modal
// message windows. The calculator is searched for once, at construction, and the path kept then
// decides whether a later start does anything. Both message windows ask CanAsk first, so a run
// without a visible screen does not block on a dialog.
void QtPlatform::Beep() { QApplication::beep(); }

std::chrono::steady_clock::time_point QtPlatform::Now() { return std::chrono::steady_clock::now(); }

namespace {

QString FindCalculator() {
    for (const char* name : DesktopCalculators) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(name));
        // The first name found wins, so the order of DesktopCalculators is the order of
        // preference.
        if (!program.isEmpty()) return program;
    }
    return {};
}

// On the platforms that show nothing (tests, scripts) nobody could answer a message window.
bool CanAsk() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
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

void QtPlatform::ShowMessage(const std::string& title, const std::string& text) {
    if (!CanAsk()) return;
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool QtPlatform::AskRetryOrQuit(const std::string& title, const std::string& text) {
    // With nobody to answer, false lets a caller that repeats a failed save stop asking.
    if (!CanAsk()) return false;
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    QPushButton* retry = box.addButton(QMessageBox::Retry);
    box.addButton(Translated("QtPlatform", "&Quit Without Saving"), QMessageBox::DestructiveRole);
    box.setDefaultButton(retry);
    box.exec();
    // The clicked button is compared by pointer, because exec() gives no meaningful standard value
    // for a button added with its own text; any outcome but Retry counts as going on without.
    return box.clickedButton() == retry;
}

}  // namespace brevolt
