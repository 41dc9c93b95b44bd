#include <QApplication>

#include "app/Program.h"
#include "app/Splash.h"

int main(int argc, char* argv[]) {
    brevolt::PrepareApplication();
    QApplication app(argc, argv);
    brevolt::Program program;
    program.Windows().Show<brevolt::Splash>();
    return QApplication::exec();
}
