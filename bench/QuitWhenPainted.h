#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

// Ends the event loop once the window has been painted for the first time, so that a run of the
// program measures what it takes to put a finished window on the screen.
class QuitWhenPainted : public QObject {
  public:
    explicit QuitWhenPainted(QObject& window) { window.installEventFilter(this); }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            // Queued, so that the children painted in the same pass are drawn first.
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return false;
    }

  private:
    bool painted_ = false;
};
