#include "ui/qt/FieldEdit.h"

namespace brevolt {

void FieldEdit::keyPressEvent(QKeyEvent* event) {
    handlingKey_ = true;
    QLineEdit::keyPressEvent(event);
    handlingKey_ = false;
}

}  // namespace brevolt
