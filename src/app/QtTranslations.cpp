// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <cstdlib>

#include "text/Language.h"

namespace brevolt {

// Installs the first Qt base catalogue that loads, in the order MessageLanguages gives. The
// translator is a member because the application keeps only a pointer to it, so it must outlive
// this constructor.
QtTranslations::QtTranslations() {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const std::string& language : MessageLanguages(&std::getenv))
        if (translator_.load(QStringLiteral("qtbase_") + QString::fromStdString(language),
                             folder)) {
            QCoreApplication::installTranslator(&translator_);
            return;
        }
}

}  // namespace brevolt
