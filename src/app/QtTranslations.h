// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTranslator>

namespace brevolt {

// Qt's own texts (a field's context menu, the buttons of a message) in the desktop's language,
// from the Qt translations the system has; where it has none they stay in English.
class QtTranslations {
  public:
    QtTranslations();
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

  private:
    QTranslator translator_;
};

}  // namespace brevolt
