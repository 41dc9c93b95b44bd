#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel window("Brevolt (release 4)");
    window.setWindowTitle("Brevolt (release 4)");
    window.show();
    return QApplication::exec();
}
