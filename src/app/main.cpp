#include <QApplication>

#include "app/Program.h"
#include "app/Splash.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    brevolt::Program program;
    program.Windows().Show<brevolt::Splash>();
    return QApplication::exec();
}
