// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

// Ends the process once what it watches (a window, or the whole application) has been painted for
// the first time, so that a run measures what it takes to put a finished window on the screen, and
// not how the program ends.
class EndWhenPainted : public QObject {
  public:
    explicit EndWhenPainted(QObject& watched) { watched.installEventFilter(this); }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            // Queued, so that the children painted in the same pass are drawn first.
            QTimer::singleShot(0, this, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
        }
        return false;
    }

  private:
    bool painted_ = false;
};
