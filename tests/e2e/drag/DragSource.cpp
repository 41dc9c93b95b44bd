// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for a file manager in the end-to-end tests: a small window that shows one file's name
// and drags that file (as text/uri-list, as a file manager's icon does) when the mouse is pressed
// on it and moved. It says on standard output how the drag ended.
//   brevolt-drag-source FILE
#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <iostream>

namespace {

class DragLabel final : public QLabel {
  public:
    explicit DragLabel(const QString& file) : QLabel(file), url_(QUrl::fromLocalFile(file)) {
        setAlignment(Qt::AlignCenter);
    }

  protected:
    void mousePressEvent(QMouseEvent* event) override { pressed_ = event->position().toPoint(); }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!(event->buttons() & Qt::LeftButton)) return;
        if ((event->position().toPoint() - pressed_).manhattanLength() <
            QApplication::startDragDistance())
            return;
        auto* drag = new QDrag(this);
        auto* carried = new QMimeData;
        carried->setUrls({url_});
        drag->setMimeData(carried);
        const Qt::DropAction done = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
        std::cout << (done == Qt::CopyAction   ? "copied"
                      : done == Qt::MoveAction ? "moved"
                                               : "refused")
                  << std::endl;
    }

  private:
    QUrl url_;
    QPoint pressed_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: brevolt-drag-source FILE\n";
        return 2;
    }
    DragLabel label(QString::fromLocal8Bit(argv[1]));
    label.setWindowTitle(QStringLiteral("Drag source"));
    label.resize(240, 80);
    label.show();
    return QApplication::exec();
}
