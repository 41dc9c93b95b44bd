#include <QApplication>
#include <QIcon>
#include <QLocale>

#include "app/QtPlatform.h"
#include "app/Splash.h"
#include "app/Windows.h"
#include "ui/WindowRegistry.h"
#include "ui/qt/QtWindowHost.h"

int main(int argc, char* argv[]) {
    using namespace brevolt;
    // Qt WebEngine, loaded later with the update panel, needs this before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Brevolt");
    QGuiApplication::setDesktopFileName("org.example.Brevolt");
    QApplication::setWindowIcon(QIcon(":/art/brevolt.png"));
    // Only closing the main window ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    const QLocale locale = QLocale::system();
    const Separators separators{locale.decimalPoint().toStdString(),
                                locale.groupSeparator().toStdString()};
    Settings settings;
    QtPlatform platform;
    QtWindowHost host;
    WindowRegistry windows(host);
    host.Attach(windows);
    RegisterWindows(windows, settings, separators, platform);

    windows.Show<Splash>();
    return QApplication::exec();
}
