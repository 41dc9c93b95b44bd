#pragma once

#include <QWidget>

namespace brevolt {

class Form;
class QtWindowHost;

// The top-level widget of a form: paints its outline and hands a click on its close box to the
// host instead of closing by itself.
class FormWindow : public QWidget {
  public:
    FormWindow(QtWindowHost& host, Form& form) : host_(host), form_(form) {}
    bool closingByHost = false;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QtWindowHost& host_;
    Form& form_;
};

}  // namespace brevolt
