// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>
#include <utility>

namespace brevolt {

class Form;

// The top-level widget of a form: paints its outline and, instead of closing by itself, tells
// whoever made it of a click on its close box.
class FormWindow : public QWidget {
  public:
    FormWindow(Form& form, std::function<void()> closeRequested)
        : form_(form), closeRequested_(std::move(closeRequested)) {}
    // Set by its maker before it closes the window itself: that close is no request.
    bool closing = false;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    Form& form_;
    std::function<void()> closeRequested_;
};

}  // namespace brevolt
